// The schedule screen's calendar file menu through the real start path against the local
// server: a returning user's entries exported to the data folder's exports/ with the path said,
// that file imported by another installation from its imports/ by keys alone, the stored rows,
// the drawn list, and the menu and summary as a screen reader meets them.
#include "net/chat/SocketIOManager.h"
#include "platform/DateText.h"
#include "platform/Preferences.h"
#include "platform/Scenes.h"
#include "screens/schedule/CalendarPanelController.h"
#include "screens/schedule/ScheduleExchangeController.h"
#include "screens/schedule/ScheduleFrameController.h"
#include "store/DatabaseHelper.h"
#include "store/PrefKeys.h"
#include "store/ResultTable.h"
#include "store/RowReaders.h"
#include "talk/LumoTalkController.h"
#include "tests/app/StartedApp.h"
#include "tests/support/AccessibleTree.h"
#include "tests/support/LocalServer.h"
#include "ui/AnimationController.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Gives the screen-reader name of the item holding the keyboard, or an empty string when no item
// has the focus or the item has no accessible interface. tabTo then treats such a stop as one more
// to walk past.
QString focusedName(QQuickWindow *window)
{
    QAccessibleInterface *focused = window->activeFocusItem()
                                        ? QAccessible::queryAccessibleInterface(window->activeFocusItem())
                                        : nullptr;
    return focused ? focused->text(QAccessible::Name) : QString();
}

// Presses Tab until the control with the name has the keyboard, at most forty times.
bool tabTo(QQuickWindow *window, const QString &name)
{
    // The name is compared before each press, so a control that already has the keyboard costs no
    // Tab. The cap ends the walk when the name never comes up.
    for (int step = 0; step < 40 && focusedName(window) != name; ++step)
        QTest::keyClick(window, Qt::Key_Tab);
    // Asked again because the loop also ends on the cap, and the last Tab may have landed on the
    // control.
    return focusedName(window) == name;
}

// Reads through SocketIOManager's instance, so the rows are those of whichever app is running at
// the time of the call.
QList<TSchedule> storedEntries()
{
    QList<TSchedule> all;
    for (const ResultRow &row : SocketIOManager::Instance()->DatabaseHelper->getAllSchedules()) {
        TSchedule s = readSchedule(row);
        // Ids belong to one store. With them levelled, lists from two installations compare by
        // content and order alone.
        s.event_id = -1;
        all.append(s);
    }
    return all;
}

// The first shown static text whose name begins with the text.
QAccessibleInterface *textBeginning(QAccessibleInterface *root, const QString &begins)
{
    for (const ExposedNode &node : readingOrder(root))
        if (node.role == QAccessible::StaticText && node.name.startsWith(begins))
            return node.node;
    return nullptr;
}

} // namespace

class TestScheduleExchangeStart : public QObject
{
    Q_OBJECT

private:
    LocalServer server;

    // Starts a returning user's app on the given data folder and walks through the talk's menu to
    // the schedule. Any step that fails gives null, so callers must check the result before using
    // it.
    static std::unique_ptr<StartedApp> onTheSchedule(const LocalServer &server, const QString &folder)
    {
        auto app = std::make_unique<StartedApp>(server, QSize(390, 844), StartedApp::User::Returning, folder);
        if (!app->window())
            return nullptr;
        Preferences &prefs = app->launcher().engine().preferences();
        prefs.setInt(PrefKeys::UpdateP3, 1);
        // Marks the schedule's first-visit hint as seen, so that it does not come up over the
        // screen the tests press and tab through.
        prefs.setInt(PrefKeys::ScheduleTutorial, 1);
        if (!app->reachTalk())
            return nullptr;
        if (!app->tap(app->item("MenuOpenButton")))
            return nullptr;
        app->advance(0.4);
        // Walks the panel's item tree from a stack. The entries share one object name, so the
        // label in their model data tells them apart. A panel that was not found goes in as null
        // and is skipped, which leaves the entry null.
        QList<QQuickItem *> pending{app->item("MenuAriePanel")};
        QQuickItem *entry = nullptr;
        while (!pending.isEmpty() && !entry) {
            QQuickItem *item = pending.takeLast();
            if (!item)
                continue;
            if (item->objectName() == QLatin1String("menuEntry") &&
                item->property("modelData").toMap().value(QStringLiteral("label")).toString() ==
                    u"スケジュール")
                entry = item;
            pending.append(item->childItems());
        }
        if (!app->tap(entry))
            return nullptr;
        const bool shown = app->advanceUntil(
            [&] {
                // The sheet is looked up anew on each pass because it may not exist until the
                // scene has loaded. It counts as shown once its top is at 0.
                QQuickItem *sheet = app->find(QStringLiteral("scheduleSheet"));
                return sheet && sheet->y() == 0;
            },
            3);
        // The move has to be written out: the conditional expression is not a plain return of a
        // local, and a unique_ptr cannot be copied.
        return shown ? std::move(app) : nullptr;
    }
    static QObject *sceneRoot(StartedApp &app)
    {
        return app.launcher().engine().scenes().sceneRoot(QStringLiteral("Schedule"));
    }

private slots:
    void initTestCase()
    {
        // A failed check here makes Qt Test skip the test functions, so none runs without
        // accessibility or the server.
        QVERIFY(activateAccessibility());
        QVERIFY(server.start());
    }

    void exportThenImportElsewhere()
    {
        // Declared ahead of both apps, so the folder is removed only after the second app, which
        // runs on it, has been destroyed.
        QTemporaryDir otherFolder;
        QVERIFY(otherFolder.isValid());
        QList<TSchedule> before;
        QString exportedPath;
        QDate day;
        {
            // This app lives only inside the block. It is gone before the second one starts, and
            // what the second half needs is carried out in the variables above.
            const std::unique_ptr<StartedApp> app = onTheSchedule(server, QString());
            QVERIFY(app);
            QQuickWindow *window = app->window();
            // Two days ahead keeps the reminder in the future: with today 1 April the entry starts
            // on 3 April at 10:00 and reminds at 09:00.
            day = app->clock().localNow().date().addDays(2);
            DatabaseHelper &db = *SocketIOManager::Instance()->DatabaseHelper;
            TSchedule dentist;
            // The comma must be escaped in iCalendar text, so this title comes back whole only if
            // writer and reader agree on it.
            dentist.event_name = QStringLiteral("歯医者, \"定期\"");
            dentist.start_time = DateText::format(day) + QStringLiteral(" 10:00");
            dentist.end_time = DateText::format(day) + QStringLiteral(" 11:00");
            dentist.isRemind = dentist.isHeader = true;
            dentist.remind_Time = QStringLiteral("1時間前");
            dentist.event_seal = QStringLiteral("default");
            QVERIFY(db.InsertSchedule(dentist));
            TSchedule birthday;
            birthday.event_name = QStringLiteral("誕生日");
            birthday.memo = QStringLiteral("ケーキを予約");
            // An all-day entry is stored from 00:00 to 23:59 of its last day, while the file holds
            // dates with an exclusive end: 6 April goes out as 20260406 to 20260407.
            birthday.start_time = DateText::format(day.addDays(3)) + QStringLiteral(" 00:00");
            birthday.end_time = DateText::format(day.addDays(3)) + QStringLiteral(" 23:59");
            birthday.isAllDay = true;
            birthday.event_seal = QStringLiteral("default");
            QVERIFY(db.InsertSchedule(birthday));
            // Taken from the store and not from the two structs, so both sides of the later
            // comparison have passed through readSchedule.
            before = storedEntries();

            // The header's file button, as a screen reader presses it.
            QAccessibleInterface *screen = QAccessible::queryAccessibleInterface(window);
            QVERIFY(press(findShown(screen, QAccessible::Button, QStringLiteral("カレンダーファイル"))));
            QVERIFY(
                app->advanceUntil([&] { return app->drawing(QStringLiteral("すべての予定を書き出す")); }, 1));
            app->advance(0.3);
            const QDate month = app->clock().localNow().date();
            QVERIFY(
                findShown(screen, QAccessible::Button,
                          QStringLiteral("%1年%2月の予定を書き出す").arg(month.year()).arg(month.month())));
            QVERIFY(findShown(screen, QAccessible::Button, QStringLiteral("ファイルから読み込む")));
            VERIFY_ACCESSIBLE_TREE(window);
            StartedApp::saveArtifact(app->grab(), QStringLiteral("schedule-file-menu.png"));

            QVERIFY(press(findShown(screen, QAccessible::Button, QStringLiteral("すべての予定を書き出す"))));
            app->advance(0.4);
            const QDir exports(QDir(app->dataFolder()).filePath(QStringLiteral("exports")));
            const QStringList files = exports.entryList({QStringLiteral("*.ics")}, QDir::Files);
            QCOMPARE(files.size(), 1);
            exportedPath = exports.filePath(files.first());
            // What she says reads the count and the place the file went.
            QAccessibleInterface *said = textBeginning(screen, QStringLiteral("2件の予定を書き出したよ♪"));
            QVERIFY(said);
            // The summary shows the path with the platform's separators, while QDir builds it with
            // forward slashes.
            QVERIFY(said->text(QAccessible::Name).contains(QDir::toNativeSeparators(exportedPath)));
            QVERIFY(app->drawing(said->text(QAccessible::Name)));
            VERIFY_ACCESSIBLE_TREE(window);
            StartedApp::saveArtifact(app->grab(), QStringLiteral("schedule-exported.png"));
            QTest::keyClick(window, Qt::Key_Escape);
            QVERIFY(
                app->advanceUntil([&] { return !textBeginning(screen, QStringLiteral("2件の予定")); }, 1));

            // QFile::copy does not create folders, so imports/ has to be there first. The file is
            // in place before the second app opens its import list.
            QDir(otherFolder.path()).mkpath(QStringLiteral("imports"));
            QVERIFY(QFile::copy(exportedPath,
                                QDir(otherFolder.path()).filePath(QStringLiteral("imports/mine.ics"))));
        }

        // Another installation, by keys alone.
        const std::unique_ptr<StartedApp> app = onTheSchedule(server, otherFolder.path());
        QVERIFY(app);
        QQuickWindow *window = app->window();
        // The empty store proves that the entries found later came from the file, and the reminder
        // checks below count on ids starting at 1.
        QVERIFY(storedEntries().isEmpty());
        QVERIFY(tabTo(window, QStringLiteral("カレンダーファイル")));
        // Return and Space are both used along this path, so each is shown to activate a control.
        QTest::keyClick(window, Qt::Key_Return);
        app->advance(0.4);
        QVERIFY(tabTo(window, QStringLiteral("ファイルから読み込む")));
        QTest::keyClick(window, Qt::Key_Space);
        app->advance(0.4);
        QVERIFY(tabTo(window, QStringLiteral("mine.ics")));
        StartedApp::saveArtifact(app->grab(), QStringLiteral("schedule-import-files.png"));
        QTest::keyClick(window, Qt::Key_Return);
        app->advance(0.4);

        QAccessibleInterface *screen = QAccessible::queryAccessibleInterface(window);
        QVERIFY(findShown(screen, QAccessible::StaticText, QStringLiteral("2件の予定を読み込んだよ♪")));
        QVERIFY(app->drawing(QStringLiteral("2件の予定を読み込んだよ♪")));
        VERIFY_ACCESSIBLE_TREE(window);
        StartedApp::saveArtifact(app->grab(), QStringLiteral("schedule-imported.png"));
        QCOMPARE(storedEntries(), before);
        // The dentist's reminder is on the device; the birthday has none.
        QVERIFY(app->devices().localNotifications->pending.contains(1 + 250));
        QVERIFY(!app->devices().localNotifications->pending.contains(2 + 250));

        // The summary goes with Escape; the day's list shows what came in.
        QTest::keyClick(window, Qt::Key_Escape);
        QVERIFY(
            app->advanceUntil([&] { return !app->drawing(QStringLiteral("2件の予定を読み込んだよ♪")); }, 1));
        auto *calendar = sceneRoot(*app)->findChild<CalendarPanelController *>();
        // One step is enough, as two days cross at most one month's end: from 30 April the day is
        // 2 May, so the calendar moves from 4 to 5.
        if (calendar->current_time.month() != day.month())
            calendar->nextMonth();
        // The index is a place in the grid of the month shown, so it is looked up only after the
        // month is right.
        calendar->ClickToDate(calendar->calendar()->indexOf(day));
        app->advance(0.4);
        QVERIFY(app->drawing(QStringLiteral("歯医者, \"定期\"")));
        StartedApp::saveArtifact(app->grab(), QStringLiteral("schedule-imported-day.png"));
    }
};

// Supplies main() and runs the private slots. The moc include after it is needed because the
// Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestScheduleExchangeStart)
#include "tst_schedule_exchange_start.moc"
