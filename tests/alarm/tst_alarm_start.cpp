// The alarms opened from the talk's menu of a returning user, on the real window and scenes
// against the local server: an alarm set through the wheels, the repeat and voice choosers and
// the snooze, what the notification service then holds, the drawn pages, the tree a screen
// reader meets on each of them, the same path by keys alone, and the row after a new start.
#include "net/chat/SocketIOManager.h"
#include "platform/FrameLoop.h"
#include "platform/Preferences.h"
#include "platform/Scenes.h"
#include "screens/alarm/AlarmChoosers.h"
#include "screens/alarm/AlarmFrameController.h"
#include "screens/alarm/VoiceScript.h"
#include "store/DatabaseHelper.h"
#include "store/PrefKeys.h"
#include "store/RowReaders.h"
#include "talk/LumoTalkController.h"
#include "tests/app/StartedApp.h"
#include "tests/support/AccessibleTree.h"
#include "tests/support/LocalServer.h"
#include "tests/support/ScreenChecks.h"
#include "tests/support/TestEngine.h"

#include <QAccessible>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString kScene = QStringLiteral("Alarm");

// The ids of alarm 1's weekday block, Monday to Friday, ring and both snoozes.
QList<int> weekdayIds()
{
    QList<int> ids;
    for (int day = 1; day <= 5; ++day)
        for (int slot = 0; slot < 3; ++slot)
            ids.append(75 + 3 * day + slot);
    return ids;
}

// The pending notifications in the alarms' id range (the greetings have theirs below it).
QList<int> alarmIds(const FakeLocalNotifications &notifications)
{
    QList<int> ids;
    for (int id : notifications.pending.keys())
        if (id >= 75 && id <= 170)
            ids.append(id);
    return ids;
}

} // namespace

class TestAlarmStart : public QObject
{
    Q_OBJECT

private:
    LocalServer server;

    static std::unique_ptr<StartedApp> onTheTalk(const LocalServer &server, QSize size,
                                                 const QString &folder = QString())
    {
        auto app = std::make_unique<StartedApp>(server, size, StartedApp::User::Returning, folder);
        if (!app->reachTalk())
            return nullptr;
        return app;
    }
    static AlarmFrameController *frame(StartedApp &app)
    {
        QObject *root = app.launcher().engine().scenes().sceneRoot(kScene);
        return root ? root->findChild<AlarmFrameController *>() : nullptr;
    }
    static QString editTitle(StartedApp &app)
    {
        AlarmFrameController *editor = frame(app);
        return editor && editor->shown() ? editor->headerTitle() : QString();
    }
    // The list has risen over the talk.
    static bool listShown(StartedApp &app)
    {
        QQuickItem *sheet = app.find(QStringLiteral("alarmSheet"));
        return frame(app) && sheet && sheet->y() == 0;
    }
    static bool openAlarms(StartedApp &app)
    {
        return app.tapMenuEntry(QStringLiteral("アラーム")) &&
               app.advanceUntil([&] { return listShown(app); }, 3);
    }
    // The colour drawn a little inside the item's left edge, at its middle height.
    static QColor leftColour(StartedApp &app, const QImage &grab, const QString &objectName, int inset = 6)
    {
        const QRect box = app.pixelRect(app.find(objectName));
        return grab.pixelColor(box.left() + inset, box.center().y());
    }
    static TAlarm storedFirst()
    {
        return readAlarm(SocketIOManager::Instance()->DatabaseHelper->getAlarms().reversed().first());
    }
    static QString rowName(StartedApp &app, int index)
    {
        QQuickItem *row = app.find(QStringLiteral("alarmRow%1").arg(index));
        return row ? row->property("text").toString() : QString();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(activateAccessibility());
        QVERIFY(server.start());
    }

    // By finger: 7:05 on weekdays with her fourth voice and the snooze, saved; fifteen weekly
    // notifications; the same row after the app starts again on the same data.
    void alarmSetFromTheMenuStaysSet()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        {
            const std::unique_ptr<StartedApp> app = onTheTalk(server, QSize(390, 844), folder.path());
            QVERIFY(app);
            QQuickWindow *window = app->window();
            QVERIFY(openAlarms(*app));
            QCOMPARE(app->scenesSeen().last(), kScene);
            QCOMPARE(app->devices().analytics->names().count(QStringLiteral("openScene_alarm")), 1);

            // The first visit's hint, closed by its button.
            app->advance(0.4);
            QVERIFY(app->drawing(QStringLiteral("アラームのつかいかた")));
            StartedApp::saveArtifact(app->grab(), QStringLiteral("alarm-hint.png"));
            VERIFY_ACCESSIBLE_TREE(window);
            QVERIFY(app->tap(app->find(QStringLiteral("alarmTutorialClose"))));
            app->advance(0.4);
            QVERIFY(!app->drawing(QStringLiteral("アラームのつかいかた")));

            // The four rows of the first run in the app's colours, the switches off.
            QImage shot = app->grab();
            StartedApp::saveArtifact(shot, QStringLiteral("alarm-list.png"));
            const QRect sheet = app->pixelRect(app->find(QStringLiteral("alarmSheet")));
            QVERIFY(nearColour(shot.pixelColor(sheet.left() + 6, sheet.center().y()), QColor("#FFF2F4")));
            QVERIFY(nearColour(leftColour(*app, shot, QStringLiteral("alarmRow0"), 8), QColor("#FFFFFF")));
            const QRect track =
                app->pixelRect(app->find(QStringLiteral("alarmSwitch0"))->findChild<QQuickItem *>("track"));
            QVERIFY(nearColour(shot.pixelColor(track.right() - 6, track.center().y()), QColor("#948C90")));
            QCOMPARE(rowName(*app, 0), QStringLiteral("0:00、くりかえしなし、オフ"));
            QVERIFY(app->drawing(QStringLiteral("0:00"), app->find(QStringLiteral("alarmRow3"))));
            VERIFY_ACCESSIBLE_TREE(window);
            QVERIFY(!findShown(QAccessible::queryAccessibleInterface(window), QAccessible::Button,
                               QStringLiteral("メニュー")));

            // The editor slides in over the list.
            QVERIFY(app->tap(app->find(QStringLiteral("alarmRow0"))));
            QVERIFY(app->advanceUntil(
                [&] {
                    return editTitle(*app) == QStringLiteral("アラームを編集") &&
                           app->find(QStringLiteral("alarmEditor"))->x() == 0;
                },
                2));
            QVERIFY(app->drawing(QStringLiteral("しない")));
            VERIFY_ACCESSIBLE_TREE(window);

            // The time on the wheels: seven hours and five minutes on from 0:00.
            QVERIFY(app->tap(app->find(QStringLiteral("timeRow"))));
            QQuickItem *hour = nullptr;
            QVERIFY(app->advanceUntil(
                [&] {
                    hour = app->find(QStringLiteral("hourWheel"));
                    return hour && hour->isVisible();
                },
                1));
            QQuickItem *minute = app->find(QStringLiteral("minuteWheel"));
            for (int step = 0; step < 7; ++step)
                QVERIFY(app->tap(hour->findChild<QQuickItem *>(QStringLiteral("Up"))));
            for (int step = 0; step < 5; ++step)
                QVERIFY(app->tap(minute->findChild<QQuickItem *>(QStringLiteral("Up"))));
            app->advance(0.3);
            VERIFY_ACCESSIBLE_TREE(window);
            StartedApp::saveArtifact(app->grab(), QStringLiteral("alarm-time.png"));
            QVERIFY(app->tap(app->find(QStringLiteral("timeFinish"))));
            QVERIFY(app->advanceUntil([&] { return app->drawing(QStringLiteral("7:05")) != nullptr; }, 1));

            // Monday to Friday in the repeat chooser, drawn with their check marks.
            QVERIFY(app->tap(app->find(QStringLiteral("repeatRow"))));
            QVERIFY(app->advanceUntil([&] { return editTitle(*app) == QStringLiteral("繰り返し"); }, 2));
            for (int day = 1; day <= 5; ++day)
                QVERIFY(app->tap(app->find(QStringLiteral("repeatDay%1").arg(day))));
            app->advance(0.2);
            shot = app->grab();
            StartedApp::saveArtifact(shot, QStringLiteral("alarm-repeat.png"));
            QVERIFY(app->find(QStringLiteral("repeatDay1"))->findChild<QQuickItem *>("check")->isVisible());
            QVERIFY(!app->find(QStringLiteral("repeatDay0"))->findChild<QQuickItem *>("check")->isVisible());
            VERIFY_ACCESSIBLE_TREE(window);
            QVERIFY(app->tap(app->find(QStringLiteral("alarmBack"))));
            QVERIFY(app->advanceUntil([&] { return app->drawing(QStringLiteral("平日")) != nullptr; }, 2));
            app->advance(0.4);

            // Her fourth voice, playing once it is chosen.
            QVERIFY(app->tap(app->find(QStringLiteral("voiceRow"))));
            QVERIFY(app->advanceUntil([&] { return editTitle(*app) == QStringLiteral("ボイス"); }, 2));
            QVERIFY(app->tap(app->find(QStringLiteral("voiceLine3"))));
            VoiceScript *voice = frame(*app)->voiceChooser()->voices().at(3);
            QVERIFY(voice->isPlaying());
            app->advance(0.5);
            shot = app->grab();
            StartedApp::saveArtifact(shot, QStringLiteral("alarm-voice.png"));
            QVERIFY(
                app->find(QStringLiteral("voiceLine3"))->findChild<QQuickItem *>("voiceIcon")->isVisible());
            VERIFY_ACCESSIBLE_TREE(window);
            QVERIFY(app->tap(app->find(QStringLiteral("alarmBack"))));
            QVERIFY(
                app->advanceUntil([&] { return editTitle(*app) == QStringLiteral("アラームを編集"); }, 2));
            QVERIFY(!voice->isPlaying());
            app->advance(0.4);

            // The snooze on, then saved.
            QVERIFY(app->tap(app->find(QStringLiteral("sneezeSwitch"))));
            app->advance(0.3);
            StartedApp::saveArtifact(app->grab(), QStringLiteral("alarm-editor.png"));
            QVERIFY(app->tap(app->find(QStringLiteral("alarmSave"))));
            QVERIFY(app->advanceUntil([&] { return !frame(*app)->shown(); }, 2));
            QCOMPARE(rowName(*app, 0), QStringLiteral("7:05、平日、オン"));
            app->advance(0.3);
            shot = app->grab();
            StartedApp::saveArtifact(shot, QStringLiteral("alarm-saved.png"));
            // At rest, after the preview and the slides, the screen asks for no frames.
            QVERIFY(!app->launcher().engine().frames().needsFrames());
            // On, the thumb has gone to the right and the track is coloured.
            QVERIFY(nearColour(shot.pixelColor(track.left() + 6, track.center().y()), QColor("#B0526B")));

            // Weekly from the next Monday to Friday at 7:05, each with two snoozes.
            FakeLocalNotifications &notifications = *app->devices().localNotifications;
            QCOMPARE(alarmIds(notifications), weekdayIds());
            for (int id : weekdayIds())
                QCOMPARE(notifications.pending.value(id).intervalMs, qint64(7) * 24 * 3600 * 1000);
            // 2026-04-01 is a Wednesday: Thursday's ring is the next one.
            // To the whole second: the clock stood a fraction into one when it was saved.
            const auto dueAt = [&](int id, const QDateTime &moment) {
                const qint64 early = notifications.pending.value(id).due.msecsTo(moment);
                return early >= 0 && early < 1000;
            };
            QVERIFY(dueAt(87, QDateTime(QDate(2026, 4, 2), QTime(7, 5))));
            QVERIFY(dueAt(88, QDateTime(QDate(2026, 4, 2), QTime(7, 14))));
            QCOMPARE(notifications.pending.value(87).content.text, TAlarm::voiceNames[3]);
            const TAlarm stored = storedFirst();
            QCOMPARE(stored.repeat, QStringLiteral("月 火 水 木 金 "));
            QCOMPARE(stored.voice, 3);
            QVERIFY(stored.is_enable && stored.is_sneeze);

            // Closed, the talk is the screen again.
            QVERIFY(app->tap(
                app->find(QStringLiteral("alarmListHeader"))->findChild<QQuickItem *>("alarmClose")));
            Scenes &scenes = app->launcher().engine().scenes();
            QVERIFY(app->advanceUntil([&] { return !scenes.isLoaded(kScene); }, 2));
            QVERIFY(scenes.isLoaded(QStringLiteral("MainTalk")));
        }

        // Started again on the same data: the alarms are planned anew and the row is the same.
        const std::unique_ptr<StartedApp> again = onTheTalk(server, QSize(390, 844), folder.path());
        QVERIFY(again);
        QCOMPARE(alarmIds(*again->devices().localNotifications), weekdayIds());
        QVERIFY(openAlarms(*again));
        again->advance(0.4);
        QVERIFY(!again->drawing(QStringLiteral("アラームのつかいかた")));
        QCOMPARE(rowName(*again, 0), QStringLiteral("7:05、平日、オン"));
        QQuickItem *row = again->find(QStringLiteral("alarmRow0"));
        QVERIFY(again->drawing(QStringLiteral("7:05"), row));
        QVERIFY(again->drawing(QStringLiteral("平日"), row));
        QVERIFY(again->find(QStringLiteral("alarmSwitch0"))->property("checked").toBool());
    }

    // By keys alone on a small phone: the list, the editor, the time card, the repeat and voice
    // choosers and the snooze, saved; Escape leaves each page as its back button does.
    void keyboardSetsAnAlarm()
    {
        const std::unique_ptr<StartedApp> app = onTheTalk(server, QSize(360, 640));
        QVERIFY(app);
        QQuickWindow *window = app->window();
        QAccessibleInterface *screen = QAccessible::queryAccessibleInterface(window);
        QVERIFY(press(findShown(screen, QAccessible::Button, QStringLiteral("メニュー"))));
        app->advance(0.4);
        QAccessibleInterface *entry = findShown(screen, QAccessible::MenuItem, QStringLiteral("アラーム"));
        QVERIFY(press(entry ? entry : findShown(screen, QAccessible::Button, QStringLiteral("アラーム"))));
        QVERIFY(app->advanceUntil([&] { return listShown(*app); }, 3));
        app->advance(0.4);

        // The hint has the keyboard; Escape closes it and the list's first row has it.
        QCOMPARE(focusedName(window), QStringLiteral("とじる"));
        QTest::keyClick(window, Qt::Key_Escape);
        app->advance(0.4);
        QVERIFY(listShown(*app));
        QCOMPARE(focusedName(window), QStringLiteral("0:00、くりかえしなし、オフ"));
        VERIFY_ACCESSIBLE_TREE(window);

        // Tab goes row, its switch, the next row, ..., the close button, and round.
        QStringList walked;
        for (int step = 0; step < 9; ++step) {
            QTest::keyClick(window, Qt::Key_Tab);
            walked.append(focusedName(window));
        }
        const QStringList order{"0:00のアラーム",
                                "0:00、くりかえしなし、オフ",
                                "0:00のアラーム",
                                "0:00、くりかえしなし、オフ",
                                "0:00のアラーム",
                                "0:00、くりかえしなし、オフ",
                                "0:00のアラーム",
                                "とじる",
                                "0:00、くりかえしなし、オフ"};
        QCOMPARE(walked, order);

        // Enter opens the editor on the time row.
        QTest::keyClick(window, Qt::Key_Return);
        QVERIFY(app->advanceUntil([&] { return editTitle(*app) == QStringLiteral("アラームを編集"); }, 2));
        app->advance(0.3);
        QCOMPARE(focusedName(window), QStringLiteral("時刻 0:00"));
        VERIFY_ACCESSIBLE_TREE(window);

        // The time card: Up on the hour wheel six times, Tab, Down on the minute wheel once.
        QTest::keyClick(window, Qt::Key_Space);
        app->advance(0.3);
        QCOMPARE(focusedName(window), QStringLiteral("時 0"));
        for (int step = 0; step < 6; ++step)
            QTest::keyClick(window, Qt::Key_Up);
        QTest::keyClick(window, Qt::Key_Tab);
        QTest::keyClick(window, Qt::Key_Down);
        QCOMPARE(focusedName(window), QStringLiteral("分 59"));
        VERIFY_ACCESSIBLE_TREE(window);
        QVERIFY(keyTo(window, Qt::Key_Tab, QStringLiteral("決定")));
        QTest::keyClick(window, Qt::Key_Return);
        app->advance(0.3);
        QCOMPARE(focusedName(window), QStringLiteral("時刻 6:59"));

        // The repeat chooser: Saturday and Sunday by Space; Escape goes back to its row.
        QVERIFY(keyTo(window, Qt::Key_Tab, QStringLiteral("繰り返し しない")));
        QTest::keyClick(window, Qt::Key_Return);
        QVERIFY(app->advanceUntil([&] { return editTitle(*app) == QStringLiteral("繰り返し"); }, 2));
        app->advance(0.1);
        QCOMPARE(focusedName(window), QStringLiteral("毎日曜日"));
        QTest::keyClick(window, Qt::Key_Space);
        QVERIFY(keyTo(window, Qt::Key_Tab, QStringLiteral("毎土曜日")));
        QTest::keyClick(window, Qt::Key_Space);
        VERIFY_ACCESSIBLE_TREE(window);
        QTest::keyClick(window, Qt::Key_Escape);
        QVERIFY(app->advanceUntil([&] { return editTitle(*app) == QStringLiteral("アラームを編集"); }, 2));
        app->advance(0.3);
        QCOMPARE(focusedName(window), QStringLiteral("繰り返し 週末"));

        // The voice chooser starts on the chosen line; Space on another plays it.
        QTest::keyClick(window, Qt::Key_Tab);
        QTest::keyClick(window, Qt::Key_Return);
        QVERIFY(app->advanceUntil([&] { return editTitle(*app) == QStringLiteral("ボイス"); }, 2));
        app->advance(0.1);
        QCOMPARE(focusedName(window), TAlarm::voiceNames[0]);
        QVERIFY(keyTo(window, Qt::Key_Tab, TAlarm::voiceNames[1]));
        QTest::keyClick(window, Qt::Key_Space);
        QVERIFY(frame(*app)->voiceChooser()->voices().at(1)->isPlaying());
        app->advance(0.2);
        StartedApp::saveArtifact(app->grab(), QStringLiteral("alarm-voice-keyboard.png"));
        QAccessibleInterface *chosen = findShown(screen, QAccessible::RadioButton, TAlarm::voiceNames[1]);
        QVERIFY(chosen && chosen->state().checked);
        VERIFY_ACCESSIBLE_TREE(window);
        QTest::keyClick(window, Qt::Key_Escape);
        QVERIFY(app->advanceUntil([&] { return editTitle(*app) == QStringLiteral("アラームを編集"); }, 2));
        QVERIFY(!frame(*app)->voiceChooser()->voices().at(1)->isPlaying());

        // The snooze by Space, then 保存 by Enter: the list's row has the keyboard back.
        QVERIFY(keyTo(window, Qt::Key_Tab, QStringLiteral("スヌーズ")));
        QTest::keyClick(window, Qt::Key_Space);
        QVERIFY(keyTo(window, Qt::Key_Tab, QStringLiteral("保存")));
        QTest::keyClick(window, Qt::Key_Return);
        QVERIFY(app->advanceUntil([&] { return !frame(*app)->shown(); }, 2));
        QCOMPARE(focusedName(window), QStringLiteral("6:59、週末、オン"));
        QCOMPARE(alarmIds(*app->devices().localNotifications), (QList<int>{75, 76, 77, 93, 94, 95}));
        const TAlarm stored = storedFirst();
        QCOMPARE(stored.repeat, QStringLiteral("日 土 "));
        QCOMPARE(stored.voice, 1);
        QVERIFY(stored.is_sneeze);

        // Space on the switch turns it off and cancels the block; Escape closes the screen.
        QTest::keyClick(window, Qt::Key_Tab);
        QCOMPARE(focusedName(window), QStringLiteral("6:59のアラーム"));
        QTest::keyClick(window, Qt::Key_Space);
        QVERIFY(alarmIds(*app->devices().localNotifications).isEmpty());
        QCOMPARE(rowName(*app, 0), QStringLiteral("6:59、週末、オフ"));
        QTest::keyClick(window, Qt::Key_Escape);
        Scenes &scenes = app->launcher().engine().scenes();
        QVERIFY(app->advanceUntil([&] { return !scenes.isLoaded(kScene); }, 2));
        QVERIFY(app->talk()->clickable());
    }
};

QTEST_MAIN(TestAlarmStart)
#include "tst_alarm_start.moc"
