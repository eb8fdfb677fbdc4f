// The popup manager and the loading overlay on the real drawings, moved by the manual clock.
#include "platform/Scenes.h"
#include "sound/CorvelSoundEffectPlayer.h"
#include "tests/support/TestEngine.h"
#include "ui/ErrorPopUpManager.h"

#include <QDir>
#include <QQmlComponent>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

namespace {
// The long-lived pieces the popups use, started: the manager and the effect player.
struct LongLivedSet
{
    // Both services start before the instances are read, so the two pointers belong to the set
    // just started. They are plain pointers and do not follow a later replacement of the manager;
    // a test that makes the manager go away has to watch it through a QPointer.
    explicit LongLivedSet(TestEngine &t)
    {
        t.services().popups().start();
        t.services().effects().start();
        manager = ErrorPopUpManager::Instance();
        effects = CorvelSoundEffectPlayer::Instance();
    }
    // What the player was asked to play, as clip file names.
    QStringList heard(const QSignalSpy &spy) const
    {
        // The first argument of each recorded signal is the clip's URL. Only its file name is
        // kept, so the tests compare "alert.wav" whatever folder the clip lies in, and the order
        // of the list is the order of playing.
        QStringList names;
        for (const QList<QVariant> &call : spy)
            names.append(call.at(0).toUrl().fileName());
        return names;
    }
    ErrorPopUpManager *manager = nullptr;
    CorvelSoundEffectPlayer *effects = nullptr;
};

// Pictures are kept only when LUMORA_ARTIFACTS names a folder that exists or can be made. Without
// it nothing is grabbed, and the result of the save has no effect on the test.
void saveArtifact(QQuickWindow &window, const QString &name)
{
    const QString folder = qEnvironmentVariable("LUMORA_ARTIFACTS");
    if (!folder.isEmpty() && QDir().mkpath(folder))
        window.grabWindow().save(folder + QLatin1Char('/') + name);
}
} // namespace

class TestPopups : public QObject
{
    Q_OBJECT

private slots:
    // The overlay counts its tasks: two shows and one close leave 2 - 1 = 1, so it has to stay.
    // The close that brings the count to zero takes effect on the next frame, hence the two
    // opposite checks around a single frame.
    void loadingStaysUntilTheLastTaskEnds()
    {
        TestEngine t;
        LongLivedSet set(t);
        QVERIFY(set.manager);
        LoadingController *loading = set.manager->loading();
        set.manager->ShowLoading();
        set.manager->ShowLoading();
        set.manager->CloseLoading();
        // Three frames are more than the one a close waits for, so an overlay that dropped at the
        // first close would be gone by the next check.
        t.clock().advanceFrames(3);
        QVERIFY(loading->isActive());
        QCOMPARE(loading->loadingTask(), 1);
        set.manager->CloseLoading();
        QVERIFY(loading->isActive());
        t.clock().advanceFrames(1);
        QVERIFY(!loading->isActive());
        QCOMPARE(loading->loadingTask(), 0);
    }

    // The two steps stand on either side of the limit: 9.9 seconds is still inside it, and 9.9 +
    // 0.2 = 10.1 is past it. The limit also clears the task count, so the close that never came is
    // not owed to the next show.
    void loadingClosesItselfAfterTenSeconds()
    {
        TestEngine t;
        LongLivedSet set(t);
        LoadingController *loading = set.manager->loading();
        set.manager->ShowLoading();
        t.advance(9.9);
        QVERIFY(loading->isActive());
        t.advance(0.2);
        QVERIFY(!loading->isActive());
        QCOMPARE(loading->loadingTask(), 0);
        // A later show starts a fresh limit and a fresh count.
        set.manager->ShowLoading();
        QCOMPARE(loading->loadingTask(), 1);
        // Five seconds into the second show is 15.1 seconds after the first, so a limit still
        // measured from the first show would have closed the overlay by now.
        t.advance(5);
        QVERIFY(loading->isActive());
        // Unlike CloseLoading, the forced close needs no frame: the overlay is inactive as soon as
        // the call returns.
        set.manager->ForceCloseLoading();
        QVERIFY(!loading->isActive());
    }

    // The second open finds the popup already active and must not sound again, so one clip is
    // heard for two calls.
    void openingTwiceAlertsOnce()
    {
        TestEngine t;
        LongLivedSet set(t);
        QSignalSpy played(set.effects, &CorvelSoundEffectPlayer::effectPlayed);
        set.manager->PopUpWeatherOpen();
        set.manager->PopUpWeatherOpen();
        QVERIFY(set.manager->weather()->isActive());
        QCOMPARE(set.heard(played), QStringList{QStringLiteral("alert.wav")});
        set.manager->PopUpWeatherHidden();
        // Closing is a state of its own: the popup is marked as closing at once but counts as
        // active until its animation is over.
        QVERIFY(set.manager->weather()->isClosing());
        // The drawing's close animation ends by hiding the popup.
        QVERIFY(t.advanceUntil([&] { return !set.manager->weather()->isActive(); }));
    }

    // The popup is active as soon as it is opened, while its sound waits for the next frame. The
    // empty spy before that frame and the single clip after it pin the delay from both sides.
    void timeOutAlertComesOneFrameLater()
    {
        TestEngine t;
        LongLivedSet set(t);
        QSignalSpy played(set.effects, &CorvelSoundEffectPlayer::effectPlayed);
        set.manager->PopUpTimeOutOpen();
        QVERIFY(set.manager->timeOutError()->isActive());
        QCOMPARE(played.size(), 0);
        t.clock().advanceFrames(1);
        QCOMPARE(set.heard(played), QStringList{QStringLiteral("alert.wav")});
        set.manager->PopUpTimeOutDestroy();
        QVERIFY(!set.manager->timeOutError()->isActive());
    }

    // Closing plays the card's exit; a popup hidden outright goes from the screen in that frame.
    void closingFadesWhileHidingIsAtOnce()
    {
        TestEngine t;
        t.window().show();
        LongLivedSet set(t);
        QObject *drawing = set.manager->findChild<QObject *>(QStringLiteral("timeOutPopup"));
        QVERIFY(drawing);
        // Opens the popup and waits until the drawing itself reports that it is open, so each half
        // of the test begins with a card at rest and not one halfway through its entrance. It
        // gives false if the card never gets there.
        const auto opened = [&] {
            set.manager->PopUpTimeOutOpen();
            return t.advanceUntil([&] { return drawing->property("opened").toBool(); });
        };
        QVERIFY(opened());
        set.manager->PopUpTimeOutClose();
        // Two frames into the exit the card still has to be on screen. The wait that follows
        // allows it half a second to go.
        t.clock().advanceFrames(2);
        QVERIFY(drawing->property("visible").toBool());
        QVERIFY(t.advanceUntil([&] { return !drawing->property("visible").toBool(); }, 0.5));
        QVERIFY(!set.manager->timeOutError()->isActive());

        // The same drawing is opened a second time, so a finished exit must leave it able to open
        // again before the outright hiding is tried.
        QVERIFY(opened());
        set.manager->PopUpTimeOutDestroy();
        t.clock().advanceFrames(1);
        QVERIFY(!drawing->property("visible").toBool());
    }

    void networkPopupFollowsConnectivity()
    {
        TestEngine t;
        LongLivedSet set(t);
        QSignalSpy played(set.effects, &CorvelSoundEffectPlayer::effectPlayed);
        // The manager is not called here. Only the device's reachability changes, and the five
        // frames give the popup time to follow it.
        t.devices().reachability->set(Reachability::Kind::NotReachable);
        t.clock().advanceFrames(5);
        QVERIFY(set.manager->networkError()->isActive());
        // A carrier network counts as a connection just as well, so it is enough to close the
        // popup.
        t.devices().reachability->set(Reachability::Kind::ViaCarrierDataNetwork);
        t.clock().advanceFrames(5);
        QVERIFY(set.manager->networkError()->isClosing());
        QVERIFY(t.advanceUntil([&] { return !set.manager->networkError()->isActive(); }));
        // The list covers the whole run: one alert on losing the network and one closing clip on
        // its return. An alert repeated on the later offline frames would make it longer.
        QCOMPARE(set.heard(played),
                 (QStringList{QStringLiteral("alert.wav"), QStringLiteral("pop_close.wav")}));
    }

    void closingTheLocationPopupClosesTheWeatherScreen()
    {
        TestEngine t;
        LongLivedSet set(t);
        Scenes &scenes = t.engine().scenes();
        // A test page is registered under the name Weather, so the scene can be loaded and its
        // unloading watched by that name.
        scenes.registerScene(QStringLiteral("Weather"), QUrl(QStringLiteral("qrc:/tests/ui/Weather.qml")));
        QVERIFY(scenes.loadAdditive(QStringLiteral("Weather")));
        set.manager->PopUpLocationHidden();
        QVERIFY(scenes.isLoaded(QStringLiteral("Weather"))); // not shown: nothing to close
        set.manager->PopUpLocationOpen();
        // The scene is unloaded within this call, while the popup has only begun to close; the two
        // checks below are made without moving the clock.
        set.manager->PopUpLocationHidden();
        QVERIFY(!scenes.isLoaded(QStringLiteral("Weather")));
        QVERIFY(set.manager->location()->isClosing());
    }

    void maintenanceGoesToTitleAndItsButtonStartsOver()
    {
        TestEngine t;
        Scenes &scenes = t.engine().scenes();
        // The run starts on Splash so that the move to Title can be seen as a change of the active
        // scene.
        QVERIFY(scenes.load(QStringLiteral("Splash")));
        LongLivedSet set(t);
        QSignalSpy played(set.effects, &CorvelSoundEffectPlayer::effectPlayed);
        set.manager->PopupMaintanceOpen();
        set.manager->PopupMaintanceOpen();
        QCOMPARE(scenes.activeSceneName(), QStringLiteral("Title"));
        QCOMPARE(played.size(), 1);
        t.window().show();
        QVERIFY(set.manager->maintance()->isActive());
        t.advance(0.3);
        saveArtifact(t.window(), QStringLiteral("popup-maintenance.png"));

        // Hidden again, the splash made anew has no frame to wait for.
        t.window().hide();
        // Closing this popup ends with the manager itself being deleted. The QPointer turns null
        // then, while set.manager would be left pointing at freed memory, so the rest of the test
        // uses only this one.
        QPointer<ErrorPopUpManager> manager = set.manager;
        manager->PopupMaintanceClose();
        // The steps add up from the press: at 0.15 seconds the popup is not closing yet, at 0.25
        // it is, and by 0.5 the splash is the active scene.
        t.advance(0.15);
        QVERIFY(!manager->maintance()->isClosing());
        t.advance(0.1);
        QVERIFY(manager->maintance()->isClosing());
        t.advance(0.25);
        QCOMPARE(scenes.activeSceneName(), QStringLiteral("Splash"));
        // Objects given to deleteLater go when the event loop comes round to them. Sending those
        // events by hand makes sure the old manager is gone before its pointer is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(manager.isNull());
        // A fresh set, started with the splash made anew.
        QVERIFY(ErrorPopUpManager::HasInstance());
        QVERIFY(t.services().started());
        // The new manager must be attached to a parent item, and it starts with its own
        // maintenance popup inactive, so nothing is carried over from the old one.
        QVERIFY(ErrorPopUpManager::Instance()->parentItem());
        QVERIFY(!ErrorPopUpManager::Instance()->maintance()->isActive());
    }

    // Opening this popup also leads to Title. Its button opens one page in the browser and then
    // returns to Splash, all within the half second that the maintenance button takes.
    void updateButtonOpensTheStorePage()
    {
        TestEngine t;
        LongLivedSet set(t);
        set.manager->PopupUpdateOpen();
        QCOMPARE(t.engine().scenes().activeSceneName(), QStringLiteral("Title"));
        set.manager->PopupUpdateClose();
        t.advance(0.5);
        QCOMPARE(t.devices().browser->opened.size(), 1);
        // Only the start of the address is compared, so the test does not depend on the
        // application's id.
        QVERIFY(t.devices().browser->opened.first().toString().startsWith(
            QStringLiteral("market://details?id=")));
        QCOMPARE(t.engine().scenes().activeSceneName(), QStringLiteral("Splash"));
    }

    // No long-lived set is started here: the manager is there once the Title scene is loaded. The
    // QPointer would turn null if the manager were deleted along with that scene.
    void aManagerMadeByASceneOutlivesIt()
    {
        TestEngine t;
        t.window().show();
        Scenes &scenes = t.engine().scenes();
        QVERIFY(scenes.load(QStringLiteral("Title")));
        QPointer<ErrorPopUpManager> manager = ErrorPopUpManager::Instance();
        QVERIFY(manager);
        QVERIFY(scenes.load(QStringLiteral("Splash")));
        // Without this a manager bound to the old scene could still be waiting for its deletion,
        // and the check below would pass too early.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(manager);
        manager->PopUpWeatherOpen();
        // Being alive is not enough: the drawing under the manager must still open after the
        // change of scene.
        auto *drawing = manager->findChild<QObject *>(QStringLiteral("weatherPopup"));
        QVERIFY(drawing);
        QVERIFY(t.advanceUntil([&] { return drawing->property("opened").toBool(); }));
        // Its card stands in the middle of the window.
        auto *card = drawing->property("background").value<QQuickItem *>();
        QVERIFY(card && card->isVisible());
        // The card's centre is mapped to the window's coordinates, so the check holds however deep
        // the card is nested. In a window 400 wide it has to lie at x = 200.
        const QPointF middle = card->mapToScene(QPointF(card->width() / 2, card->height() / 2));
        QCOMPARE(middle.x(), t.window().width() / 2.0);
    }

    // The set has already started the services, so this start must change nothing: the instance
    // stays the same, and a second group of drawings would show as two objects named weatherPopup.
    void startingTwiceKeepsOneSetOfDrawings()
    {
        TestEngine t;
        LongLivedSet first(t);
        t.services().start();
        QCOMPARE(ErrorPopUpManager::Instance(), first.manager);
        QCOMPARE(first.manager->findChildren<QObject *>(QStringLiteral("weatherPopup")).size(), 1);
        first.manager->ShowDebug(QStringLiteral("uuid: 1234"));
        QCOMPARE(first.manager->debugText(), QStringLiteral("uuid: 1234"));
        QVERIFY(first.manager->debugPopup()->isActive());
    }
};

QTEST_MAIN(TestPopups)
#include "tst_popups.moc"
