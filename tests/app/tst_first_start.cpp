// A fresh install as a new user goes through it, on the real window and scenes against the local
// server: splash, title, the first-start popup, the profile (nickname, birthday, rest days), the
// tutorial pages, then the talk with her first greeting and her first call, and the notice of the
// memo screen; what the data folder holds afterwards. The same start on the keyboard alone, and
// what a screen reader meets on each of its screens.
#include "app/TitleController.h"
#include "app/TutorialController.h"
#include "platform/Preferences.h"
#include "store/PrefKeys.h"
#include "talk/CallPanelController.h"
#include "talk/LumoTalkController.h"
#include "talk/P25TutorialController.h"
#include "talk/TalkBubbleModel.h"
#include "tests/app/StartedApp.h"
#include "tests/support/AccessibleTree.h"
#include "tests/support/LocalServer.h"

#include <QAccessible>
#include <QDir>
#include <QKeyEvent>
#include <QQuickItem>
#include <QRegularExpression>
#include <QTest>
#include <QTextLayout>

class TestFirstStart : public QObject
{
    Q_OBJECT

private:
    LocalServer server;

    static bool talkShows(StartedApp &app, const QString &text)
    {
        LumoTalkController *talk = app.talk();
        if (!talk)
            return false;
        for (int row = 0; row < talk->bubbles()->rowCount(); ++row)
            if (talk->bubbles()->at(row).InputMessage == text)
                return true;
        return false;
    }

    // A finger drawn across the item from one point to another in a few moves.
    static void swipe(StartedApp &app, QQuickItem *item, QPointF from, QPointF to)
    {
        const QPoint start = item->mapToScene(from).toPoint(), end = item->mapToScene(to).toPoint();
        QTest::mousePress(app.window(), Qt::LeftButton, {}, start);
        for (int step = 1; step <= 6; ++step)
            QTest::mouseMove(app.window(), start + (end - start) * step / 6);
        QTest::mouseRelease(app.window(), Qt::LeftButton, {}, end);
        app.advance(0.4);
    }

    // Lets the server's answers in and moves the app's clock by turns, until done or about the
    // given seconds of the app's time.
    static bool eventually(StartedApp &app, const std::function<bool()> &done, double seconds = 10)
    {
        for (double moved = 0; moved < seconds; moved += 0.25) {
            if (app.pumpUntil(done, 50) || app.advanceUntil(done, 0.25))
                return true;
        }
        return done();
    }

    QQuickItem *shown(StartedApp &app, const char *name)
    {
        QQuickItem *item = nullptr;
        app.advanceUntil(
            [&] {
                item = app.find(QLatin1String(name));
                return item && item->isVisible() && item->opacity() > 0.99;
            },
            3);
        return item;
    }

    // Whether the keyboard's focus ring is drawn just left of the item, half way down.
    static bool ringShown(StartedApp &app, QQuickItem *item)
    {
        const QRect box = app.pixelRect(item);
        const QColor ring("#7A5CC8"), drawn = app.grab().pixelColor(box.left() - 2, box.center().y());
        return qAbs(drawn.red() - ring.red()) + qAbs(drawn.green() - ring.green()) +
                   qAbs(drawn.blue() - ring.blue()) <
               40;
    }

    // The item's middle in the window.
    static QPointF centreOf(const QQuickItem *item)
    {
        return item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    }

    // Whether her name lies on one line of the text item, laid out as the item lays it out: at
    // its width and in its font, with as many lines as the item has.
    static bool nameOnOneLine(const QQuickItem *item)
    {
        const QString drawn = item->property("text").toString();
        QStringList letters;
        for (const QChar letter : QStringLiteral("ピルナ"))
            letters.append(QRegularExpression::escape(QString(letter)));
        // Between her letters only what draws nothing may stand.
        const QRegularExpressionMatch name =
            QRegularExpression(letters.join(QStringLiteral("\\p{Cf}*"))).match(drawn);
        if (!name.hasMatch())
            return false;
        QTextLayout layout(drawn, item->property("font").value<QFont>());
        QTextOption option(Qt::AlignHCenter);
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        option.setUseDesignMetrics(true);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
            line.setLineWidth(item->width());
        layout.endLayout();
        if (layout.lineCount() != item->property("lineCount").toInt())
            return false;
        return layout.lineForTextPosition(name.capturedStart()).lineNumber() ==
               layout.lineForTextPosition(name.capturedEnd() - 1).lineNumber();
    }

    // How many pixels of the box are darker than a blank screen under a popup's dimming: the
    // lines of a page's text and its buttons, none where nothing is drawn.
    static int inkedPixels(const QImage &shot, const QRect &box)
    {
        int inked = 0;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                inked += qGray(shot.pixel(x, y)) < 110;
        return inked;
    }

    // The object name of the item that has the keyboard.
    static QString focused(StartedApp &app)
    {
        QQuickItem *item = app.window()->activeFocusItem();
        return item ? item->objectName() : QString();
    }

    static void key(StartedApp &app, Qt::Key key)
    {
        QTest::keyClick(app.window(), key);
        app.advance(0.05);
    }

    static void type(StartedApp &app, const QString &text)
    {
        for (const QChar letter : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(letter));
            QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(letter));
            QCoreApplication::sendEvent(app.window(), &press);
            QCoreApplication::sendEvent(app.window(), &release);
        }
    }

private slots:
    void initTestCase()
    {
        // Controls name themselves only for a running screen reader.
        QVERIFY(activateAccessibility());
        QVERIFY(server.start());
    }

    void newUserReachesTheTalk()
    {
        StartedApp app(server, QSize(390, 844), StartedApp::User::New);
        QVERIFY(app.window());

        // The splash plays, then the title asks a new user how to begin.
        app.advance(3.5);
        QQuickItem *newProfile = shown(app, "newProfileButton");
        QVERIFY(newProfile);
        QCOMPARE(app.scenesSeen(), (QStringList{QStringLiteral("Splash"), QStringLiteral("Title")}));
        StartedApp::saveArtifact(app.grab(), QStringLiteral("first-start-title.png"));
        VERIFY_ACCESSIBLE_TREE(app.window());
        const double titleTop = app.find(QStringLiteral("titlePanel"))->mapToScene({}).y();
        QVERIFY(app.tap(newProfile));
        app.advance(0.4);

        // The profile: nothing can be saved before all three are given.
        QQuickItem *save = shown(app, "save");
        QVERIFY(save);
        QVERIFY(!save->isEnabled());
        VERIFY_ACCESSIBLE_TREE(app.window());
        QQuickItem *name = app.find(QStringLiteral("username"));
        QVERIFY(app.tap(name));
        for (const QChar letter : QStringLiteral("みき")) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(letter));
            QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(letter));
            QCoreApplication::sendEvent(app.window(), &press);
            QCoreApplication::sendEvent(app.window(), &release);
        }
        QTest::keyClick(app.window(), Qt::Key_Return);
        QVERIFY(!save->isEnabled());

        // The birthday on the wheels: a month on, then to the 29th, which February has.
        QVERIFY(app.tap(app.find(QStringLiteral("birthday"))));
        QQuickItem *month = shown(app, "monthWheel");
        QQuickItem *day = app.find(QStringLiteral("dayWheel"));
        QVERIFY(month && day);
        QVERIFY(app.tap(month->findChild<QQuickItem *>(QStringLiteral("Up"))));
        for (int step = 0; step < 28; ++step)
            QVERIFY(app.tap(day->findChild<QQuickItem *>(QStringLiteral("Up"))));
        StartedApp::saveArtifact(app.grab(), QStringLiteral("first-start-birthday.png"));
        // Each wheel shows its value on its marker.
        for (QQuickItem *wheel : {month, day}) {
            auto *marker = wheel->findChild<QQuickItem *>(QStringLiteral("center"));
            auto *row = wheel->property("currentItem").value<QQuickItem *>();
            QVERIFY(row && marker);
            QCOMPARE(row->mapToScene({}).y(), marker->mapToScene({}).y());
            QCOMPARE(row->property("text").toString(),
                     wheel == month ? QStringLiteral("2") : QStringLiteral("29"));
        }
        VERIFY_ACCESSIBLE_TREE(app.window());
        QVERIFY(app.tap(app.find(QStringLiteral("birthdaySave"))));
        QQuickItem *birthday = app.find(QStringLiteral("birthday"));
        QVERIFY(app.advanceUntil(
            [&] { return birthday->property("value").toString() == QStringLiteral("2月29日"); }, 1));
        // The chooser's card fades away before the page takes a finger again.
        QVERIFY(app.advanceUntil([&] { return !month->isVisible(); }, 1));
        QVERIFY(!save->isEnabled());

        // The rest days on their own page under the header's title.
        QVERIFY(app.tap(app.find(QStringLiteral("restday"))));
        QQuickItem *title =
            app.find(QStringLiteral("Header_"))->findChild<QQuickItem *>(QStringLiteral("Title"));
        QVERIFY(title);
        QVERIFY(app.advanceUntil(
            [&] { return title->property("text").toString() == QStringLiteral("休日設定"); }, 1));
        QVERIFY(app.tap(shown(app, "restToggle0")));
        QVERIFY(app.tap(app.find(QStringLiteral("restToggle6"))));
        StartedApp::saveArtifact(app.grab(), QStringLiteral("first-start-rest-days.png"));
        VERIFY_ACCESSIBLE_TREE(app.window());
        // Taps leave no focus ring.
        QVERIFY(!ringShown(app, app.find(QStringLiteral("restToggle6"))));
        QVERIFY(app.tap(app.find(QStringLiteral("LeftButton"))));
        QVERIFY(app.advanceUntil(
            [&] { return title->property("text").toString() == QStringLiteral("プロフィール"); }, 1));
        QCOMPARE(app.find(QStringLiteral("restday"))->property("value").toString(), QStringLiteral("週末"));
        QVERIFY(app.advanceUntil(
            [&] { return save->isEnabled() && save->isVisible() && save->mapToScene({}).x() >= 24; }, 1));
        StartedApp::saveArtifact(app.grab(), QStringLiteral("first-start-profile.png"));
        VERIFY_ACCESSIBLE_TREE(app.window());
        // All three given, a screen reader finds it enabled with nothing left to say.
        QVERIFY(!QAccessible::queryAccessibleInterface(save)->state().disabled);
        QCOMPARE(QAccessible::queryAccessibleInterface(save)->text(QAccessible::Description), QString());
        QQuickItem *header = app.find(QStringLiteral("Header_"));
        const double profileTop = header->mapToScene({}).y();
        QVERIFY(app.tap(save));

        // The offer of the tutorial over the profile, which stays drawn under it.
        QQuickItem *offer = shown(app, "tutorialOffer");
        QVERIFY(offer);
        app.advance(0.3);
        const QImage offered = app.grab();
        StartedApp::saveArtifact(offered, QStringLiteral("first-start-offer.png"));
        const QRect above(0, app.pixelRect(header).top(), offered.width(),
                          app.pixelRect(offer).top() - 60 - app.pixelRect(header).top());
        QVERIFY2(inkedPixels(offered, above) > 200, "the profile is not drawn under the offer");

        // Then the tutorial's pages: one page per swipe.
        QVERIFY(app.tap(shown(app, "tutorialOfferButton")));
        QVERIFY(app.advanceUntil([&] { return app.scenesSeen().contains(QStringLiteral("Tutorial")); }, 1));
        QQuickItem *swipeArea = shown(app, "swipeArea");
        QVERIFY(swipeArea);
        auto *tutorial = app.window()->findChild<TutorialController *>(QStringLiteral("tutorial"));
        QVERIFY(tutorial);
        // つぎへ stays where the first page has it, and はじめる takes its place on the last; もどる
        // stands clear of it. Her name is never broken across lines.
        QQuickItem *next = app.find(QStringLiteral("tutorialNext"));
        QQuickItem *back = app.find(QStringLiteral("tutorialBack"));
        QQuickItem *start = app.find(QStringLiteral("tutorialStart"));
        const QPointF nextCentre = centreOf(next);
        const auto text = [&](int page) {
            return app.find(QStringLiteral("tutorialPage%1").arg(page))
                ->findChild<QQuickItem *>(QStringLiteral("tutorialText"));
        };
        QVERIFY(nameOnOneLine(text(0)));
        for (int page = 1; page <= tutorial->max_state; ++page) {
            swipe(app, swipeArea, QPointF(swipeArea->width() - 30, 300), QPointF(30, 310));
            QCOMPARE(tutorial->state(), page);
            StartedApp::saveArtifact(app.grab(), QStringLiteral("first-start-tutorial-%1.png").arg(page));
            VERIFY_ACCESSIBLE_TREE(app.window());
            QCOMPARE(centreOf(page < tutorial->max_state ? next : start), nextCentre);
            QVERIFY(back->isVisible());
            QVERIFY(
                !app.pixelRect(back).intersects(app.pixelRect(page < tutorial->max_state ? next : start)));
            QVERIFY2(nameOnOneLine(text(page)), qPrintable(text(page)->property("text").toString()));
        }
        QVERIFY(tutorial->max_state >= 4);
        const double tutorialTop = app.find(QStringLiteral("tutorialPanel"))->mapToScene({}).y();
        // A tap where つぎへ stood on the first page leads on from the page before the last.
        QVERIFY(app.tap(back));
        app.advance(0.3);
        QCOMPARE(tutorial->state(), tutorial->max_state - 1);
        QTest::mouseClick(app.window(), Qt::LeftButton, {}, nextCentre.toPoint());
        app.advance(0.3);
        QCOMPARE(tutorial->state(), tutorial->max_state);
        QVERIFY(app.tap(shown(app, "tutorialStart")));

        // The talk: her first greeting with the nickname, then her first call.
        QVERIFY(app.advanceUntil([&] { return app.talk() != nullptr; }, 1));
        QCOMPARE(app.scenesSeen(), (QStringList{QStringLiteral("Splash"), QStringLiteral("Title"),
                                                QStringLiteral("Tutorial"), QStringLiteral("MainTalk")}));
        QVERIFY(eventually(app, [&] { return talkShows(app, QStringLiteral("はじめまして♪ピルナだよ～")); }));
        // Every screen of the first start left the status-bar band free as the talk does.
        const double talkTop = app.item("MainTalkPanel")->mapToScene({}).y();
        QVERIFY(talkTop > 0);
        QCOMPARE(titleTop, talkTop);
        QCOMPARE(profileTop, talkTop);
        QCOMPARE(tutorialTop, talkTop);
        // Nothing covers her greeting.
        QVERIFY(!app.find(QStringLiteral("P25Notice")));
        QVERIFY(eventually(app, [&] {
            return talkShows(app, QStringLiteral("今日から毎日みきさんとおはなしできるなんて嬉しいな☆"));
        }));
        CallPanelController &call = *app.talk()->callPanel();
        QVERIFY(eventually(app, [&] { return call.isCalling(); }));
        StartedApp::saveArtifact(app.grab(), QStringLiteral("first-start-talk.png"));

        // One overlay at a time: her notice of the memo screen waits while she calls, and her
        // call's bubble says it rings, not that it was missed.
        auto *notice = app.window()->findChild<P25TutorialController *>();
        QVERIFY(notice && !notice->shown());
        QVERIFY(!app.find(QStringLiteral("P25Notice")));
        QVERIFY(app.drawing(QStringLiteral("着信中…"), app.item("TalkContent")));
        QVERIFY(!app.drawing(QStringLiteral("不在着信"), app.item("TalkContent")));
        app.advance(0.7);
        QVERIFY(app.tap(app.item("TellButton")));
        QVERIFY(call.isTalking());
        QVERIFY(app.advanceUntil([&] { return call.state() == CallPanelController::CallState::InCall; }));
        QVERIFY(app.drawing(QStringLiteral("通話中…"), app.item("TalkContent")));
        QVERIFY(!notice->shown());
        QVERIFY(app.tap(app.item("TellButton")));
        QVERIFY(app.advanceUntil([&] { return !call.callPanel()->isActive(); }));
        // Once the call is over, the notice is there to put away.
        QQuickItem *later = shown(app, "P25NoButton");
        QVERIFY(later);
        QVERIFY(notice->shown());
        StartedApp::saveArtifact(app.grab(), QStringLiteral("first-start-memo-notice.png"));
        QVERIFY(app.tap(later));
        QVERIFY(!notice->shown());

        // The data folder: the profile as given, and the first start behind her.
        const QString prefsFile = QDir(app.dataFolder()).filePath(QStringLiteral("prefs.json"));
        QVERIFY(eventually(app, [&] {
            Preferences stored(prefsFile);
            return stored.getInt(PrefKeys::IsFirstTime) == 1;
        }));
        Preferences stored(prefsFile);
        QCOMPARE(stored.getString(PrefKeys::UserName), QStringLiteral("みき"));
        QCOMPARE(stored.getInt(PrefKeys::UpdateP3), 1);
        QCOMPARE(stored.getString(PrefKeys::UserBirthday), QStringLiteral("2月29日"));
        QList<int> restDays;
        for (int d = 0; d < 7; ++d)
            restDays.append(stored.getInt(PrefKeys::RestDays[d]));
        QCOMPARE(restDays, (QList<int>{1, 0, 0, 0, 0, 0, 1}));
    }

    // The same start on the keyboard alone, up to the birthday: the title's choice, the
    // nickname field and the rows under it, the rest days and back. The save button is disabled
    // to a screen reader too, and says what is still missing.
    void keyboardAloneThroughTheProfile()
    {
        StartedApp app(server, QSize(390, 844), StartedApp::User::New);
        QVERIFY(app.window());
        app.advance(3.5);
        QVERIFY(shown(app, "newProfileButton"));

        // The title starts on はじめる; Tab and Shift+Tab go between the two choices.
        QCOMPARE(focused(app), QStringLiteral("newProfileButton"));
        key(app, Qt::Key_Tab);
        QCOMPARE(focused(app), QStringLiteral("restoreButton"));
        key(app, Qt::Key_Backtab);
        QCOMPARE(focused(app), QStringLiteral("newProfileButton"));
        key(app, Qt::Key_Return);
        app.advance(0.4);

        QQuickItem *save = shown(app, "save");
        QVERIFY(save);
        QCOMPARE(focused(app), QStringLiteral("username"));
        const auto saveNode = [&] { return QAccessible::queryAccessibleInterface(save); };
        QVERIFY(saveNode()->state().disabled);
        QCOMPARE(saveNode()->text(QAccessible::Description),
                 QStringLiteral("ニックネーム、誕生日、お休みの日を入れると登録できるよ"));
        VERIFY_ACCESSIBLE_TREE(app.window());

        // Tab leaves the field for the rows under it.
        type(app, QStringLiteral("みき"));
        key(app, Qt::Key_Tab);
        QCOMPARE(focused(app), QStringLiteral("birthday"));
        QVERIFY(app.window()->activeFocusItem()->property("visualFocus").toBool());
        QVERIFY(saveNode()->state().disabled);
        QCOMPARE(saveNode()->text(QAccessible::Description),
                 QStringLiteral("誕生日とお休みの日を入れると登録できるよ"));
        // Enter opens the birthday chooser; closed with Escape, the keyboard is back on the row.
        key(app, Qt::Key_Return);
        QVERIFY(shown(app, "monthWheel"));
        key(app, Qt::Key_Escape);
        QVERIFY(app.advanceUntil([&] { return focused(app) == QLatin1String("birthday"); }, 1));
        QVERIFY(app.window()->activeFocusItem()->property("visualFocus").toBool());
        QCOMPARE(app.find(QStringLiteral("birthday"))->property("value").toString(), QString());
        key(app, Qt::Key_Tab);
        QCOMPARE(focused(app), QStringLiteral("restday"));

        // Space opens the rest days, with the keyboard on Sunday.
        key(app, Qt::Key_Space);
        QQuickItem *title =
            app.find(QStringLiteral("Header_"))->findChild<QQuickItem *>(QStringLiteral("Title"));
        QVERIFY(app.advanceUntil(
            [&] { return title->property("text").toString() == QStringLiteral("休日設定"); }, 1));
        QCOMPARE(focused(app), QStringLiteral("restToggle0"));
        VERIFY_ACCESSIBLE_TREE(app.window());
        // The ring came along from the row the keyboard opened the page on.
        QQuickItem *sunday = app.find(QStringLiteral("restToggle0"));
        QVERIFY(ringShown(app, sunday));
        StartedApp::saveArtifact(app.grab(), QStringLiteral("first-start-keyboard-rest-days.png"));
        // Only the page in view is read.
        QVERIFY(!findShown(QAccessible::queryAccessibleInterface(app.window()), QAccessible::EditableText,
                           QStringLiteral("ニックネーム")));

        // Space and Enter turn the day that has the keyboard; Tab goes down the week.
        key(app, Qt::Key_Space);
        QVERIFY(sunday->property("checked").toBool());
        QVERIFY(QAccessible::queryAccessibleInterface(sunday)->state().checked);
        key(app, Qt::Key_Tab);
        QCOMPARE(focused(app), QStringLiteral("restToggle1"));
        key(app, Qt::Key_Return);
        QVERIFY(app.find(QStringLiteral("restToggle1"))->property("checked").toBool());
        key(app, Qt::Key_Space);
        QVERIFY(!app.find(QStringLiteral("restToggle1"))->property("checked").toBool());
        // A screen reader turns a day through its action, once per press.
        QAccessibleInterface *wednesday = findShown(QAccessible::queryAccessibleInterface(app.window()),
                                                    QAccessible::CheckBox, QStringLiteral("水曜日"));
        QVERIFY(press(wednesday));
        QVERIFY(wednesday->state().checked);
        QVERIFY(press(wednesday));
        QVERIFY(!wednesday->state().checked);
        QCOMPARE(focused(app), QStringLiteral("restToggle1"));
        for (int day = 2; day <= 6; ++day)
            key(app, Qt::Key_Tab);
        QCOMPARE(focused(app), QStringLiteral("restToggle6"));
        key(app, Qt::Key_Space);

        // Escape goes back as the header's back button does, onto the row that opened the days.
        key(app, Qt::Key_Escape);
        QVERIFY(app.advanceUntil(
            [&] { return title->property("text").toString() == QStringLiteral("プロフィール"); }, 1));
        app.advance(0.3);
        QCOMPARE(focused(app), QStringLiteral("restday"));
        QCOMPARE(app.find(QStringLiteral("restday"))->property("value").toString(), QStringLiteral("週末"));
        QVERIFY(saveNode()->state().disabled);
        QCOMPARE(saveNode()->text(QAccessible::Description), QStringLiteral("誕生日を入れると登録できるよ"));
        VERIFY_ACCESSIBLE_TREE(app.window());
        // The disabled save button is passed over: Tab comes round to the field.
        key(app, Qt::Key_Tab);
        QCOMPARE(focused(app), QStringLiteral("username"));
        key(app, Qt::Key_Backtab);
        QCOMPARE(focused(app), QStringLiteral("restday"));
        // Escape on the profile page has nothing to close.
        key(app, Qt::Key_Escape);
        QCOMPARE(title->property("text").toString(), QStringLiteral("プロフィール"));
        QCOMPARE(focused(app), QStringLiteral("restday"));
    }
};

QTEST_MAIN(TestFirstStart)
#include "tst_first_start.moc"
