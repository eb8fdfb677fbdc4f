// The schedule screen opened from the talk's menu of a returning user, on the real window and
// scenes against the local server: the first visit's hint, an entry added with a seal and a
// reminder ten minutes before, seen in the day's list and on the grid, its device reminder
// pending, then reopened and deleted; the drawn screen, every page through the accessibility
// layer, and one whole path by keys alone.
#include "net/chat/SocketIOManager.h"
#include "planner/RemindStripHook.h"
#include "platform/DateText.h"
#include "platform/FrameLoop.h"
#include "platform/Preferences.h"
#include "platform/Scenes.h"
#include "screens/schedule/CalendarPanelController.h"
#include "screens/schedule/ScheduleDataManager.h"
#include "screens/schedule/ScheduleFrameController.h"
#include "store/DatabaseHelper.h"
#include "store/PrefKeys.h"
#include "store/ResultTable.h"
#include "talk/LumoTalkController.h"
#include "tests/app/StartedApp.h"
#include "tests/support/AccessibleTree.h"
#include "tests/support/LocalServer.h"
#include "tests/support/ScreenChecks.h"
#include "tests/support/TestEngine.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QTest>

namespace {

// The stored entries' titles.
QStringList storedTitles()
{
    QStringList titles;
    for (const ResultRow &row : SocketIOManager::Instance()->DatabaseHelper->getAllSchedules())
        titles.append(row.text("event_name"));
    return titles;
}

} // namespace

class TestScheduleStart : public QObject
{
    Q_OBJECT

private:
    LocalServer server;
    static QObject *sceneRoot(StartedApp &app)
    {
        return app.launcher().engine().scenes().sceneRoot(QStringLiteral("Schedule"));
    }
    static ScheduleFrameController *frame(StartedApp &app)
    {
        QObject *root = sceneRoot(app);
        return root ? root->findChild<ScheduleFrameController *>() : nullptr;
    }
    static CalendarPanelController *calendar(StartedApp &app)
    {
        QObject *root = sceneRoot(app);
        return root ? root->findChild<CalendarPanelController *>() : nullptr;
    }
    static bool shown(StartedApp &app)
    {
        QQuickItem *sheet = app.find(QStringLiteral("scheduleSheet"));
        return frame(app) && sheet && sheet->y() == 0;
    }
    static bool openSchedule(StartedApp &app)
    {
        return app.tapMenuEntry(QStringLiteral("スケジュール")) &&
               app.advanceUntil([&] { return shown(app); }, 3);
    }
    // The drawn item with the object name whose screen-reader name begins with the text.
    static QQuickItem *named(StartedApp &app, const char *objectName, const QString &begins)
    {
        QList<QQuickItem *> pending{app.window()->contentItem()};
        while (!pending.isEmpty()) {
            QQuickItem *item = pending.takeLast();
            if (item->objectName() == QLatin1String(objectName) && item->isVisible() &&
                item->property("text").toString().startsWith(begins))
                return item;
            pending.append(item->childItems());
        }
        return nullptr;
    }
    static QString cellName(const QDate &day)
    {
        return QStringLiteral("%1月%2日 ").arg(day.month()).arg(day.day());
    }
    // The drawn picture of the seal inside the cell.
    static QQuickItem *sealOf(QQuickItem *cell)
    {
        for (QQuickItem *child : cell->childItems())
            if (child->inherits("QQuickImage"))
                return child;
        return nullptr;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(activateAccessibility());
        QVERIFY(server.start());
    }

    // From the menu: the hint, then an entry with a seal and a reminder ten minutes before on a
    // day two days on, seen in the list and on the grid and pending on the device; reopened and
    // deleted.
    void addAnEntryAndDeleteIt_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("360x640") << QSize(360, 640);
        QTest::newRow("390x844") << QSize(390, 844);
    }
    void addAnEntryAndDeleteIt()
    {
        QFETCH(QSize, size);
        const QString tag = QString::fromLatin1(QTest::currentDataTag());
        const std::unique_ptr<StartedApp> app = StartedApp::onTheTalk(server, size);
        QVERIFY(app);
        QQuickWindow *window = app->window();
        QVERIFY(openSchedule(*app));
        QCOMPARE(app->scenesSeen().last(), QStringLiteral("Schedule"));
        QCOMPARE(app->devices().analytics->names().count(QStringLiteral("openScene_schedule")), 1);

        // The first visit's hint, closed by its button.
        app->advance(0.3);
        QQuickItem *hintButton = app->find(QStringLiteral("tutorialClose"));
        QVERIFY(hintButton && hintButton->isVisible());
        StartedApp::saveArtifact(app->grab(), QStringLiteral("schedule-hint-%1.png").arg(tag));
        VERIFY_ACCESSIBLE_TREE(window);
        QVERIFY(app->tap(hintButton));
        QVERIFY(app->advanceUntil([&] { return !hintButton->isVisible(); }, 1));

        // The month of today, today chosen, its empty list.
        const QDate today = app->clock().localNow().date();
        CalendarPanelController *panel = calendar(*app);
        QCOMPARE(panel->title(), QStringLiteral("%1年%2月").arg(today.year()).arg(today.month()));
        QVERIFY(app->drawing(panel->title()));
        QVERIFY(app->drawing(QStringLiteral("予定はありません")));
        QQuickItem *todayCell = named(*app, "dayCell", cellName(today));
        QVERIFY(todayCell);
        app->advance(0.3);
        QImage shot = app->grab();
        StartedApp::saveArtifact(shot, QStringLiteral("schedule-calendar-%1.png").arg(tag));
        const QRect todayBox = app->pixelRect(todayCell);
        QVERIFY(
            nearColour(shot.pixelColor(todayBox.left() + 6, todayBox.center().y()), QColor(255, 242, 244)));
        QVERIFY(
            nearColour(shot.pixelColor(app->pixelRect(app->find(QStringLiteral("scheduleHeader"))).center() +
                                       QPoint(0, 20)),
                       QColor(Qt::white)));
        VERIFY_ACCESSIBLE_TREE(window);
        // At rest the screen asks for no frames.
        QVERIFY(!app->launcher().engine().frames().needsFrames());

        // A day two days on, and a new entry on it.
        const QDate day = today.addDays(2);
        QQuickItem *dayCell = named(*app, "dayCell", cellName(day));
        QVERIFY(app->tap(dayCell));
        QCOMPARE(panel->selectedIndex(), panel->calendar()->indexOf(day));
        QVERIFY(app->tap(app->find(QStringLiteral("FlatButton"))));
        QVERIFY(app->advanceUntil([&] { return frame(*app)->editorShown(); }, 1));
        app->advance(0.3);
        QVERIFY(app->drawing(QStringLiteral("予定を追加")));
        QVERIFY(nearColour(
            app->grab().pixelColor(app->pixelRect(app->find(QStringLiteral("scheduleHeader"))).center() +
                                   QPoint(0, 20)),
            QColor(251, 224, 232)));
        VERIFY_ACCESSIBLE_TREE(window);

        QQuickItem *name = app->find(QStringLiteral("event_name"));
        QVERIFY(app->tap(name));
        typeKeys(window, QStringLiteral("お誕生日会"));
        QCOMPARE(name->property("text").toString(), QStringLiteral("お誕生日会"));

        // Ten in the morning on the wheels.
        QVERIFY(app->tap(app->find(QStringLiteral("startTime"))));
        QQuickItem *hour = nullptr;
        QVERIFY(app->advanceUntil(
            [&] {
                hour = app->find(QStringLiteral("hourWheel"));
                return hour && hour->isVisible();
            },
            1));
        app->advance(0.3);
        QVERIFY(app->drawing(QStringLiteral("開始日時")));
        VERIFY_ACCESSIBLE_TREE(window);
        StartedApp::saveArtifact(app->grab(), QStringLiteral("schedule-picker-%1.png").arg(tag));
        QQuickItem *up = hour->findChild<QQuickItem *>(QStringLiteral("Up"));
        for (int step = 0; step < 10; ++step)
            QVERIFY2(
                app->tap(up),
                qPrintable(
                    QStringLiteral("step %1 %2 %3").arg(step).arg(up != nullptr).arg(up && up->isVisible())));
        QVERIFY(app->tap(app->find(QStringLiteral("pickerSave"))));
        const QString start = day.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 10:00");
        QVERIFY(app->advanceUntil([&] { return !hour->isVisible(); }, 1));
        QQuickItem *startRow = app->find(QStringLiteral("startTime"));
        QCOMPARE(startRow->property("text").toString(), QStringLiteral("開始 ") + start);
        QVERIFY(app->drawing(start));

        // The birthday seal, and the reminder ten minutes before.
        QVERIFY(app->tap(app->find(QStringLiteral("seal_birthday"))));
        QVERIFY(app->tap(app->find(QStringLiteral("notificationCheck"))));
        QQuickItem *tenMinutes = nullptr;
        QVERIFY(app->advanceUntil(
            [&] {
                tenMinutes = app->find(QStringLiteral("10min"));
                return tenMinutes && tenMinutes->isVisible();
            },
            1));
        app->advance(0.3);
        VERIFY_ACCESSIBLE_TREE(window);
        QVERIFY(app->tap(tenMinutes));
        QVERIFY(app->advanceUntil([&] { return !tenMinutes->isVisible(); }, 1));
        QCOMPARE(app->find(QStringLiteral("notification"))->property("text").toString(),
                 QStringLiteral("通知 10分前"));
        app->advance(0.3);
        StartedApp::saveArtifact(app->grab(), QStringLiteral("schedule-editor-%1.png").arg(tag));
        VERIFY_ACCESSIBLE_TREE(window);

        // Saved: the row, the reminder on the device, the list and the seal on the grid.
        // The save button may lie below a short screen: the keyboard's way scrolls it in.
        QQuickItem *save = app->find(QStringLiteral("save"));
        save->forceActiveFocus(Qt::TabFocusReason);
        app->advance(0.1);
        QVERIFY(app->tap(save));
        QVERIFY(app->advanceUntil([&] { return !frame(*app)->editorShown(); }, 1));
        QCOMPARE(storedTitles(), QStringList{QStringLiteral("お誕生日会")});
        const ResultRow row = SocketIOManager::Instance()->DatabaseHelper->getAllSchedules().first();
        QCOMPARE(row.text("start_time"), start);
        QCOMPARE(row.text("event_seal"), QStringLiteral("birthday"));
        QCOMPARE(row.text("remind_time"), QStringLiteral("10分前"));
        QCOMPARE(row.integer("is_remind"), 1);
        const int id = row.integer("schedule_id");
        const auto &pending = app->devices().localNotifications->pending;
        QVERIFY(pending.contains(id + 250));
        QVERIFY(qAbs(pending.value(id + 250).due.secsTo(QDateTime(day, QTime(9, 50)))) <= 1);
        QCOMPARE(app->devices().analytics->names().count(QStringLiteral("use_seal")), 1);

        app->advance(0.3);
        QQuickItem *item = app->find(QStringLiteral("scheduleItem"));
        QVERIFY(item && item->isVisible());
        QVERIFY(app->drawing(QStringLiteral("お誕生日会")));
        QVERIFY(app->drawing(QStringLiteral("10:00~")));
        dayCell = named(*app, "dayCell", cellName(day));
        QVERIFY(dayCell->property("text").toString().endsWith(QStringLiteral("予定1件")));
        QQuickItem *seal = sealOf(dayCell);
        QVERIFY(seal && seal->isVisible());
        shot = app->grab();
        StartedApp::saveArtifact(shot, QStringLiteral("schedule-saved-%1.png").arg(tag));
        // The seal's pink where the cell is otherwise its chosen colour.
        const QRect sealBox = app->pixelRect(seal);
        QVERIFY(nearColour(shot.pixelColor(sealBox.left() + 3, sealBox.center().y()), QColor("#FBC4D2"), 20));
        VERIFY_ACCESSIBLE_TREE(window);

        // Reopened and deleted, after the question.
        QVERIFY(app->tap(item));
        QVERIFY(frame(*app)->editorShown());
        app->advance(0.3);
        QVERIFY(app->drawing(QStringLiteral("予定の編集")));
        QCOMPARE(name->property("text").toString(), QStringLiteral("お誕生日会"));
        QQuickItem *remove = app->find(QStringLiteral("delete"));
        QVERIFY(remove && remove->isVisible());
        // The delete button may lie below a short screen: the keyboard's way scrolls it in.
        remove->forceActiveFocus(Qt::TabFocusReason);
        app->advance(0.1);
        QVERIFY(app->tap(remove));
        app->advance(0.3);
        QVERIFY(app->drawing(QStringLiteral(
            "スケジュールを削除すると 元に戻すことができません。 このスケジュールを削除しますか？")));
        VERIFY_ACCESSIBLE_TREE(window);
        StartedApp::saveArtifact(app->grab(), QStringLiteral("schedule-delete-%1.png").arg(tag));
        QAccessibleInterface *screen = QAccessible::queryAccessibleInterface(window);
        QVERIFY(press(findShown(screen, QAccessible::Button, QStringLiteral("はい"))));
        QVERIFY(app->advanceUntil([&] { return !frame(*app)->editorShown(); }, 1));
        QVERIFY(storedTitles().isEmpty());
        QVERIFY(!app->devices().localNotifications->pending.contains(id + 250));
        app->advance(0.3);
        QVERIFY(app->drawing(QStringLiteral("予定はありません")));
        QVERIFY(!sealOf(named(*app, "dayCell", cellName(day)))->isVisible());

        // Closed, the talk is the screen again.
        QVERIFY(app->tap(app->find(QStringLiteral("CloseButton"))));
        Scenes &scenes = app->launcher().engine().scenes();
        QVERIFY(app->advanceUntil([&] { return !scenes.isLoaded(QStringLiteral("Schedule")); }, 2));
        QVERIFY(scenes.isLoaded(QStringLiteral("MainTalk")));
    }

    // A reminder card of the talk opens its entry in the editor, the calendar built behind it.
    void aReminderCardOpensItsEntry()
    {
        const std::unique_ptr<StartedApp> app = StartedApp::onTheTalk(server, QSize(390, 844));
        QVERIFY(app);
        app->launcher().engine().preferences().setInt(PrefKeys::ScheduleTutorial, 1);
        QQuickWindow *window = app->window();
        TSchedule entry;
        entry.event_name = QStringLiteral("歯医者");
        entry.memo = QStringLiteral("保険証");
        entry.start_time =
            DateText::format(app->clock().localNow().addSecs(3 * 60 * 60), DateText::kSchedule);
        entry.isRemind = entry.isHeader = true;
        entry.remind_Time = QStringLiteral("1時間前");
        entry.event_seal = QStringLiteral("hospital");
        QVERIFY(SocketIOManager::Instance()->DatabaseHelper->InsertSchedule(entry));
        RemindStripHook::refreshOpen();
        app->advance(0.5);

        QAccessibleInterface *screen = QAccessible::queryAccessibleInterface(window);
        QVERIFY(press(findShown(screen, QAccessible::Button, QStringLiteral("歯医者"))));
        QVERIFY(app->advanceUntil([&] { return shown(*app) && frame(*app)->editorShown(); }, 3));
        QCOMPARE(app->launcher().engine().preferences().getString(PrefKeys::OpenSchedule),
                 QStringLiteral("NO"));
        QCOMPARE(app->find(QStringLiteral("event_name"))->property("text").toString(),
                 QStringLiteral("歯医者"));
        QCOMPARE(app->find(QStringLiteral("memo"))->property("text").toString(), QStringLiteral("保険証"));
        QCOMPARE(app->find(QStringLiteral("notification"))->property("text").toString(),
                 QStringLiteral("通知 1時間前"));
        QVERIFY(app->find(QStringLiteral("seal_hospital"))->property("checked").toBool());
        QVERIFY(app->advanceUntil([&] { return frame(*app)->calendarShown(); }, 1));
        app->advance(0.3);
        StartedApp::saveArtifact(app->grab(), QStringLiteral("schedule-from-card.png"));
        VERIFY_ACCESSIBLE_TREE(window);

        // Unchanged, Escape leaves at once for the calendar, on the entry's day.
        QTest::keyClick(window, Qt::Key_Escape);
        QVERIFY(!frame(*app)->editorShown());
        app->advance(0.3);
        QVERIFY(app->drawing(QStringLiteral("歯医者")));
        VERIFY_ACCESSIBLE_TREE(window);

        // A screen reader hears each day with its entries, and whether it is the chosen one, and
        // chooses another through its action.
        QAccessibleInterface *todayCell =
            findShown(screen, QAccessible::CheckBox, QStringLiteral("4月1日 水曜日 今日 予定1件"));
        QVERIFY(todayCell);
        QVERIFY2(todayCell->state().checkable && todayCell->state().checked,
                 qPrintable(QStringLiteral("role %1 checkable %2 checked %3")
                                .arg(todayCell->role())
                                .arg(todayCell->state().checkable)
                                .arg(todayCell->state().checked)));
        QAccessibleInterface *next =
            findShown(screen, QAccessible::CheckBox, QStringLiteral("4月2日 木曜日 予定なし"));
        QVERIFY(next && !next->state().checked);
        QVERIFY(press(next));
        QCOMPARE(calendar(*app)->selectedIndex(), calendar(*app)->calendar()->indexOf(QDate(2026, 4, 2)));
        app->advance(0.3);
        QVERIFY(app->drawing(QStringLiteral("予定はありません")));
        QVERIFY(findShown(screen, QAccessible::CheckBox, QStringLiteral("4月2日 木曜日 予定なし"))
                    ->state()
                    .checked);
    }

    // By keys alone: Tab walks the top bar, the arrows, the chosen day, the list and the add
    // button; the arrows move the day; Enter adds, the title is typed, Enter on save stores
    // it; Escape leaves the screen for the talk.
    void keyboardAddsAnEntry()
    {
        const std::unique_ptr<StartedApp> app = StartedApp::onTheTalk(server, QSize(390, 844));
        QVERIFY(app);
        app->launcher().engine().preferences().setInt(PrefKeys::ScheduleTutorial, 1);
        QQuickWindow *window = app->window();
        QVERIFY(openSchedule(*app));
        app->advance(0.3);
        VERIFY_ACCESSIBLE_TREE(window);

        // A finger across the month steps it once, to the left the month after, back to the right.
        const QDate today = app->clock().localNow().date();
        const QRect grid = app->pixelRect(app->find(QStringLiteral("calendar")));
        const auto swipe = [&](int by) {
            QPoint at = grid.center();
            QTest::mousePress(window, Qt::LeftButton, {}, at);
            for (int step = 0; step < 8; ++step) {
                at.rx() += by / 8;
                QTest::mouseMove(window, at);
                app->advance(1.0 / 60);
            }
            QTest::mouseRelease(window, Qt::LeftButton, {}, at);
            app->advance(0.3);
        };
        swipe(-160);
        QCOMPARE(calendar(*app)->title(),
                 QStringLiteral("%1年%2月").arg(today.addMonths(1).year()).arg(today.addMonths(1).month()));
        QCOMPARE(calendar(*app)->selectedIndex(),
                 calendar(*app)->calendar()->indexOf(
                     QDate(today.addMonths(1).year(), today.addMonths(1).month(), 1)));
        swipe(160);
        QCOMPARE(calendar(*app)->title(), QStringLiteral("%1年%2月").arg(today.year()).arg(today.month()));
        QCOMPARE(calendar(*app)->selectedIndex(), calendar(*app)->calendar()->indexOf(today));

        QStringList walked;
        for (int step = 0; step < 6; ++step) {
            QTest::keyClick(window, Qt::Key_Tab);
            walked.append(focusedName(window));
        }
        QCOMPARE(walked.mid(0, 5),
                 (QStringList{QStringLiteral("カレンダーファイル"), QStringLiteral("とじる"),
                              QStringLiteral("前の月"), QStringLiteral("次の月"), walked.at(4)}));
        QVERIFY2(walked.at(4).startsWith(cellName(today)), qPrintable(walked.at(4)));
        QCOMPARE(walked.at(5), QStringLiteral("予定を追加"));

        // The right arrow moves the chosen day, and the keyboard with it.
        QTest::keyClick(window, Qt::Key_Backtab);
        QVERIFY(focusedName(window).startsWith(cellName(today)));
        QTest::keyClick(window, Qt::Key_Right);
        const QDate tomorrow = today.addDays(1);
        QCOMPARE(calendar(*app)->selectedIndex(), calendar(*app)->calendar()->indexOf(tomorrow));
        QVERIFY(focusedName(window).startsWith(cellName(tomorrow)));

        QVERIFY(keyTo(window, Qt::Key_Tab, QStringLiteral("予定を追加")));
        QTest::keyClick(window, Qt::Key_Return);
        QVERIFY(app->advanceUntil([&] { return frame(*app)->editorShown(); }, 1));
        app->advance(0.1);
        QCOMPARE(window->activeFocusItem(), app->find(QStringLiteral("event_name")));
        typeKeys(window, QStringLiteral("歯医者"));
        QVERIFY(keyTo(window, Qt::Key_Tab, QStringLiteral("保存する")));
        VERIFY_ACCESSIBLE_TREE(window);
        QTest::keyClick(window, Qt::Key_Return);
        QVERIFY(app->advanceUntil([&] { return !frame(*app)->editorShown(); }, 1));
        QCOMPARE(storedTitles(), QStringList{QStringLiteral("歯医者")});
        QCOMPARE(SocketIOManager::Instance()->DatabaseHelper->getAllSchedules().first().text("start_time"),
                 tomorrow.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 00:00"));

        // A second entry on that day: saved without a title, the alert says so and Escape closes
        // it; with one, the seal question comes, and Enter answers yes.
        QAccessibleInterface *screen = QAccessible::queryAccessibleInterface(window);
        app->advance(0.3);
        QVERIFY(keyTo(window, Qt::Key_Tab, QStringLiteral("予定を追加")));
        QTest::keyClick(window, Qt::Key_Return);
        QVERIFY(app->advanceUntil([&] { return frame(*app)->editorShown(); }, 1));
        QVERIFY(keyTo(window, Qt::Key_Tab, QStringLiteral("保存する")));
        QTest::keyClick(window, Qt::Key_Return);
        app->advance(0.3);
        QVERIFY(findShown(screen, QAccessible::Dialog, QStringLiteral("イベント名を入力してください。")));
        VERIFY_ACCESSIBLE_TREE(window);
        QTest::keyClick(window, Qt::Key_Escape);
        QVERIFY(app->advanceUntil(
            [&] {
                return !findShown(screen, QAccessible::Dialog,
                                  QStringLiteral("イベント名を入力してください。"));
            },
            1));
        QCOMPARE(focusedName(window), QStringLiteral("保存する"));
        QVERIFY(frame(*app)->editorShown());
        QVERIFY(keyTo(window, Qt::Key_Backtab, QStringLiteral("イベント名")));
        typeKeys(window, QStringLiteral("買い物"));
        QVERIFY(keyTo(window, Qt::Key_Backtab, QStringLiteral("シール 買い物")));
        QTest::keyClick(window, Qt::Key_Space);
        QVERIFY(keyTo(window, Qt::Key_Tab, QStringLiteral("保存する")));
        QTest::keyClick(window, Qt::Key_Return);
        app->advance(0.3);
        QVERIFY(
            findShown(screen, QAccessible::Dialog,
                      QStringLiteral("この日にはほかの予定もあるよ。\nこのシールをカレンダーに表示する？")));
        VERIFY_ACCESSIBLE_TREE(window);
        StartedApp::saveArtifact(app->grab(), QStringLiteral("schedule-seal-question.png"));
        QCOMPARE(focusedName(window), QStringLiteral("はい"));
        QTest::keyClick(window, Qt::Key_Return);
        QVERIFY(app->advanceUntil([&] { return !frame(*app)->editorShown(); }, 1));
        QCOMPARE(storedTitles(), (QStringList{QStringLiteral("歯医者"), QStringLiteral("買い物")}));
        const ResultRow second = SocketIOManager::Instance()->DatabaseHelper->getAllSchedules().at(1);
        QCOMPARE(second.text("event_seal"), QStringLiteral("shopping"));
        QCOMPARE(SocketIOManager::Instance()->DatabaseHelper->getSeal(tomorrow).value_or(0),
                 second.integer("schedule_id"));

        // In the editor again, Escape backs out as its back button does; then it closes.
        app->advance(0.3);
        QVERIFY(app->tap(app->find(QStringLiteral("scheduleItem"))));
        QVERIFY(frame(*app)->editorShown());
        QTest::keyClick(window, Qt::Key_Escape);
        QVERIFY(!frame(*app)->editorShown());
        QTest::keyClick(window, Qt::Key_Escape);
        Scenes &scenes = app->launcher().engine().scenes();
        QVERIFY(app->advanceUntil([&] { return !scenes.isLoaded(QStringLiteral("Schedule")); }, 2));
        QVERIFY(app->talk()->clickable());
    }
};

QTEST_MAIN(TestScheduleStart)
#include "tst_schedule_start.moc"
