// The talk's one-time notice of the memo screen: shown once per installation, the location
// service started with every open of the talk and stopped by either button, held back while
// her first greeting and call play and while the user types, and holding her calls back while it
// shows; moved by the manual clock.
#include "net/status/DataManager.h"
#include "platform/Preferences.h"
#include "platform/Scenes.h"
#include "sound/CorvelSoundEffectPlayer.h"
#include "sound/CorvelVoicePlayer.h"
#include "store/PrefKeys.h"
#include "talk/CallPanelController.h"
#include "talk/LumoTalkController.h"
#include "talk/P25TutorialController.h"
#include "tests/support/TestEngine.h"

#include <QTest>

namespace {
using Status = LocationService::Status;

// The talk screen and its notice as the scene makes them, with a stand-in memo screen; a user
// past the first start unless told otherwise.
struct Notice
{
    Notice(TestEngine &t, bool shownBefore, bool firstStart = false, const QString &typed = {})
        : prefs(t.engine().preferences()), location(*t.devices().location)
    {
        if (!firstStart)
            prefs.setInt(PrefKeys::IsFirstTime, 1);
        if (shownBefore)
            prefs.setInt(PrefKeys::UpdateP3, 1);
        t.engine().scenes().registerScene(QStringLiteral("Memo"),
                                          QUrl(QStringLiteral("qrc:/tests/talk/Screen.qml")));
        t.services().effects().start();
        t.services().voice().start();
        t.services().state().start();
        talk.componentComplete();
        talk.setMessageInputText(typed);
        notice.setTalk(&talk);
        notice.componentComplete();
        QCoreApplication::processEvents();
    }
    static QUrl lastEffect() { return CorvelSoundEffectPlayer::Instance()->lastEffect(); }
    static QUrl effect(const char *name)
    {
        return CorvelSoundEffectPlayer::Instance()->property(name).toUrl();
    }

    Preferences &prefs;
    FakeLocationService &location;
    LumoTalkController talk;
    P25TutorialController notice;
};
} // namespace

class TestP25Tutorial : public QObject
{
    Q_OBJECT

private slots:
    void showsOncePerInstallation_data()
    {
        QTest::addColumn<bool>("shownBefore");
        QTest::newRow("not yet shown") << false;
        QTest::newRow("shown before") << true;
    }
    // Either way the talk's open starts the location service; the notice is stored as shown the
    // moment it shows.
    void showsOncePerInstallation()
    {
        QFETCH(bool, shownBefore);
        TestEngine t;
        Notice n(t, shownBefore);
        QCOMPARE(n.notice.shown(), !shownBefore);
        QCOMPARE(n.prefs.getInt(PrefKeys::UpdateP3, 0), 1);
        QCOMPARE(n.location.starts, 1);
        QCOMPARE(n.location.status(), Status::Initializing);
        t.advance(1);
        QCOMPARE(n.location.status(), Status::Running);
        QCOMPARE(n.notice.shown(), !shownBefore);

        // The next open of the talk in this installation shows nothing.
        P25TutorialController again;
        again.setTalk(&n.talk);
        again.componentComplete();
        QCoreApplication::processEvents();
        QVERIFY(!again.shown());
        QCOMPARE(n.location.starts, 2);
    }

    void buttonsStopTheLocationAndHide_data()
    {
        QTest::addColumn<bool>("ok");
        QTest::newRow("メモを見てみる") << true;
        QTest::newRow("あとで") << false;
    }
    // OK opens the memo screen the way the menu does; "あとで" closes with the pop-close sound.
    void buttonsStopTheLocationAndHide()
    {
        QFETCH(bool, ok);
        TestEngine t;
        Notice n(t, false);
        t.advance(1);
        QVERIFY(n.notice.shown());
        QCOMPARE(n.location.status(), Status::Running);
        const QUrl effectBefore = n.lastEffect();
        if (ok)
            n.notice.OKButtonClick();
        else
            n.notice.NoButtonClick();
        QVERIFY(!n.notice.shown());
        QCOMPARE(n.location.status(), Status::Stopped);
        QCOMPARE(n.lastEffect(), ok ? effectBefore : n.effect("PopClose"));
        t.advance(0.5);
        QCOMPARE(t.engine().scenes().isLoaded(QStringLiteral("Memo")), ok);
        // A second tap of the same moment finds the notice gone.
        n.notice.OKButtonClick();
        n.notice.NoButtonClick();
        QCOMPARE(n.location.starts, 1);
        t.advance(1.5);
        QCOMPARE(n.location.status(), Status::Stopped);
    }

    // One overlay at a time. Her first greeting ends with her first call: the notice waits for
    // the greeting and then for the call's panel to have gone, and until it shows it is not
    // stored as shown.
    void waitsForTheFirstGreetingAndCall()
    {
        TestEngine t;
        Notice n(t, false, true);
        QVERIFY(n.talk.stopAction());
        QVERIFY(!n.notice.shown());
        QCOMPARE(n.location.starts, 1);
        QVERIFY(t.advanceUntil([&] { return !n.talk.stopAction(); }, 10));
        QVERIFY(n.talk.callPanel()->isCalling());
        QVERIFY(!n.notice.shown());
        QVERIFY(!n.prefs.hasKey(PrefKeys::UpdateP3));

        t.advance(CallPanelController::kRingSeconds + CallPanelController::kMissedCloseSeconds + 0.1);
        QVERIFY(n.talk.callPanel()->callPanel()->isClosing());
        QVERIFY(!n.notice.shown());
        // The panel's closing animation ends.
        n.talk.callPanel()->callPanel()->HideObject();
        QVERIFY(n.notice.shown());
        QCOMPARE(n.prefs.getInt(PrefKeys::UpdateP3, 0), 1);
    }

    // A call that comes while the notice shows waits for it and then rings.
    void aCallWaitsForTheNotice()
    {
        TestEngine t;
        Notice n(t, false);
        QVERIFY(n.notice.shown());
        n.talk.MessageAdd(false, QStringLiteral("[telephone:0]"), QStringLiteral("09:00"));
        QVERIFY(!n.talk.callPanel()->isCalling());
        QCOMPARE(n.talk.bubbles()->at(0).callPhase, CallPhase::Ringing);
        n.notice.NoButtonClick();
        QVERIFY(!n.talk.callPanel()->isCalling());
        // The card's exit ends.
        n.notice.NoticeGone();
        QVERIFY(n.talk.callPanel()->isCalling());
        QCOMPARE(n.talk.recallMessage(), 0);
    }

    // A line being typed keeps the notice back: the keys would go to the notice.
    void waitsWhileTheUserTypes()
    {
        TestEngine again;
        Notice typing(again, false, false, QStringLiteral("こんにち"));
        QVERIFY(!typing.notice.shown());
        QVERIFY(!typing.prefs.hasKey(PrefKeys::UpdateP3));
        typing.talk.setMessageInputText(QString());
        QVERIFY(typing.notice.shown());
    }
};

QTEST_MAIN(TestP25Tutorial)
#include "tst_p25_tutorial.moc"
