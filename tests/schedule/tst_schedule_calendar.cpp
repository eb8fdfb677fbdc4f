// The schedule scene's calendar over a fresh store on the manual clock (2026-04-01 09:00, a
// Wednesday): the grid of six weeks from a Sunday, which day is chosen on each month, the
// chosen day's list and its time texts, the swipe, and what the screen does when it starts.
#include "net/status/DataManager.h"
#include "tests/schedule/ScheduleScreen.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

// Qt Test calls a slot ending in _data first and then runs its test once per row. Tests that need
// the scene build their own TestEngine and then a ScheduleScreen, in this order because the screen
// keeps a reference to the engine.
class TestScheduleCalendar : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() before each test and again for each data row, so the setting is renewed
    // every time.
    void init() { failOnQmlWarnings(); }

    // Six weeks from the Sunday on or before the 1st; the days of the months beside it dimmed.
    void gridIsSixWeeksFromASunday_data()
    {
        // Months to move from April 2026, negative for backwards; 0 stays on the month the scene
        // opens with.
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QDate>("firstCell");
        // 1 April 2026 is a Wednesday, three days after Sunday 29 March, so three dimmed days come
        // first.
        QTest::newRow("April, from a Wednesday") << 0 << "2026年4月" << QDate(2026, 3, 29);
        // The 1st is itself a Sunday, so the grid starts on it and not a week earlier.
        QTest::newRow("March, on a Sunday") << -1 << "2026年3月" << QDate(2026, 3, 1);
        QTest::newRow("May, from a Friday") << 1 << "2026年5月" << QDate(2026, 4, 26);
        QTest::newRow("back over the year") << -4 << "2025年12月" << QDate(2025, 11, 30);
    }
    void gridIsSixWeeksFromASunday()
    {
        QFETCH(int, step);
        QFETCH(QString, title);
        QFETCH(QDate, firstCell);
        TestEngine t;
        ScheduleScreen screen(t);
        QVERIFY(screen.open());
        // The size of the step gives the number of single-month moves and its sign the direction.
        for (int i = 0; i < qAbs(step); ++i)
            step > 0 ? screen.calendar->nextMonth() : screen.calendar->previousMonth();
        QCOMPARE(screen.calendar->title(), title);

        const QList<DateCellController> &cells = screen.calendar->calendar()->cells();
        // Six rows are kept even when five would do: April needs 3 + 30 = 33 cells, and the rest
        // run on to 9 May.
        QCOMPARE(cells.size(), 42);
        QCOMPARE(cells.first().selfDate, firstCell);
        // QDate counts the week from Monday as 1 to Sunday as 7.
        QCOMPARE(cells.first().selfDate.dayOfWeek(), 7);
        // Finds the shown month from the first cell. If that is the 1st, it is already in the
        // month; otherwise it is one of the last days of the month before, as 30 November 2025
        // leads to December.
        const int month = firstCell.day() == 1 ? firstCell.month() : firstCell.addMonths(1).month();
        for (qsizetype i = 0; i < cells.size(); ++i) {
            const DateCellController &cell = cells.at(i);
            QCOMPARE(cell.selfDate, firstCell.addDays(i));
            QCOMPARE(cell.day, QString::number(cell.selfDate.day()));
            const bool inMonth = cell.selfDate.month() == month;
            QCOMPARE(cell.inMonth, inMonth);
            // Days outside the month differ in opacity alone: 77 of 255 is about 30 per cent.
            QCOMPARE(cell.numberColor().alpha(), inMonth ? 255 : 77);
        }
        // Sunday's, Saturday's and the weekdays' colours.
        QCOMPARE(cells.at(0).numberColor().rgb(), QColor(0xA8, 0x47, 0x6A).rgb());
        // rgb() disregards the alpha, so these comparisons hold whether the first week's cells are
        // dimmed or not. Cell 3 is a Wednesday and stands for the weekdays.
        QCOMPARE(cells.at(6).numberColor().rgb(), QColor(0x2E, 0x6E, 0x9E).rgb());
        QCOMPARE(cells.at(3).numberColor().rgb(), QColor(0x6E, 0x60, 0x98).rgb());
    }

    // Today in the month of today; else the first day with entries; else the 1st.
    void theChosenDayOfAMonth_data()
    {
        QTest::addColumn<QStringList>("starts");
        QTest::addColumn<int>("step");
        QTest::addColumn<QDate>("chosen");
        QTest::addColumn<bool>("empty");
        QTest::newRow("this month, nothing today")
            << QStringList{"2026-04-20 10:00"} << 0 << QDate(2026, 4, 1) << true;
        QTest::newRow("this month, an entry today")
            << QStringList{"2026-04-01 18:00"} << 0 << QDate(2026, 4, 1) << false;
        QTest::newRow("a month without entries")
            << QStringList{"2026-04-20 10:00"} << 1 << QDate(2026, 5, 1) << true;
        // The later entry is stored first, so choosing the 12th shows that the date decides and
        // not the order of insertion.
        QTest::newRow("first entry on the 12th")
            << QStringList{"2026-05-20 10:00", "2026-05-12 08:00"} << 1 << QDate(2026, 5, 12) << false;
        QTest::newRow("an entry in the days before, shown dimmed")
            << QStringList{"2026-02-28 10:00"} << -1 << QDate(2026, 3, 1) << true;
    }
    void theChosenDayOfAMonth()
    {
        QFETCH(QStringList, starts);
        QFETCH(int, step);
        QFETCH(QDate, chosen);
        QFETCH(bool, empty);
        TestEngine t;
        ScheduleScreen screen(t);
        QVERIFY(screen.open());
        // insert() gives -1 when the store refuses the entry, so a positive id means that it was
        // stored.
        for (const QString &start : starts)
            QVERIFY(screen.insert(scheduleEntry(QStringLiteral("予定"), start)) > 0);
        if (step == 0)
            screen.calendar->showCalendar();
        else
            step > 0 ? screen.calendar->nextMonth() : screen.calendar->previousMonth();

        QCOMPARE(screen.chosen(), chosen);
        // The selection is kept as a cell index, so the expected date is turned into one: in
        // April's grid, 1 April is cell 3.
        const int at = screen.calendar->calendar()->indexOf(chosen);
        QCOMPARE(screen.calendar->selectedIndex(), at);
        // Counts over the whole grid, so a mark left behind on an earlier day would be found as
        // well.
        int selected = 0;
        for (const DateCellController &cell : screen.calendar->calendar()->cells())
            selected += cell.selected ? 1 : 0;
        QCOMPARE(selected, 1);
        QCOMPARE(screen.cell(chosen).background(), QColor(255, 242, 244, 255));
        QCOMPARE(screen.calendar->emptyList(), empty);
        // A day without entries has no rows at all; the empty filler row comes only beside a
        // single entry.
        QCOMPARE(screen.items().isEmpty(), empty);
    }

    // A tap on another day lists it; the chosen one takes no second tap; today keeps its own
    // background when it is not chosen; returning from the editor keeps the day.
    void tappingADayListsIt()
    {
        TestEngine t;
        ScheduleScreen screen(t);
        QVERIFY(screen.open());
        QVERIFY(screen.insert(scheduleEntry(QStringLiteral("歯医者"), QStringLiteral("2026-04-10 15:00"),
                                            QString(), QStringLiteral("hospital"))) > 0);
        screen.calendar->showCalendar();
        // The grid starts on 29 March, which makes 10 April cell 12.
        const int tenth = screen.calendar->calendar()->indexOf(QDate(2026, 4, 10));
        QVERIFY(screen.cell(QDate(2026, 4, 10)).hasEvents());
        QCOMPARE(screen.cell(QDate(2026, 4, 10)).icon,
                 ScheduleDataManager::getSeal(QStringLiteral("hospital")));
        QVERIFY(screen.cell(QDate(2026, 4, 11)).icon.isEmpty());
        QCOMPARE(screen.cell(QDate(2026, 4, 10)).accessibleName(), QStringLiteral("4月10日 金曜日 予定1件"));
        QCOMPARE(screen.cell(QDate(2026, 4, 1)).accessibleName(),
                 QStringLiteral("4月1日 水曜日 今日 予定なし"));

        // Set up after the entry is stored and the calendar rebuilt, so that only the taps below
        // are counted.
        QSignalSpy lists(screen.calendar, &CalendarPanelController::selectionChanged);
        screen.calendar->ClickToDate(tenth);
        QCOMPARE(screen.chosen(), QDate(2026, 4, 10));
        // 1 April is the clock's today. Having lost the selection, it shows the colour for today
        // instead of the one for the chosen day.
        QCOMPARE(screen.cell(QDate(2026, 4, 1)).background(), QColor(245, 242, 255, 255));
        // One entry and one filler row.
        QCOMPARE(screen.items().size(), 2);
        QCOMPARE(screen.items().at(0).title, QStringLiteral("歯医者"));
        QCOMPARE(screen.items().at(0).day, QStringLiteral("10"));
        QCOMPARE(screen.items().at(0).dayOfWeek, QStringLiteral("金"));
        QCOMPARE(screen.items().at(0).time, QStringLiteral("15:00~"));
        // One entry keeps the list's height with an empty row.
        QVERIFY(screen.items().at(1).empty);
        QVERIFY(screen.items().at(1).title.isEmpty() && screen.items().at(1).icon.isEmpty());
        QVERIFY(!screen.items().at(1).clock && !screen.items().at(1).bar);
        screen.calendar->ClickToDate(tenth);
        // Still one signal after two taps: the second hit the day already chosen.
        QCOMPARE(lists.size(), 1);

        QVERIFY(screen.openFirst());
        QCOMPARE(screen.data->template_event.event_name, QStringLiteral("歯医者"));
        screen.panel->Cancel();
        QVERIFY(!screen.frame->editorShown());
        QCOMPARE(screen.chosen(), QDate(2026, 4, 10));
        // Day and index are both checked, since closing the editor must bring back neither today
        // nor another cell.
        QCOMPARE(screen.calendar->selectedIndex(), tenth);
    }

    void timeTextOfADay_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<bool>("allDay");
        QTest::addColumn<QDate>("day");
        QTest::addColumn<QString>("text");
        QTest::newRow("all day") << "2026-04-03 00:00"
                                 << "2026-04-03 23:59" << true << QDate(2026, 4, 3) << "終日";
        QTest::newRow("no end") << "2026-04-03 22:00"
                                << "" << false << QDate(2026, 4, 3) << "22:00~";
        QTest::newRow("one day") << "2026-04-03 09:30"
                                 << "2026-04-03 11:00" << false << QDate(2026, 4, 3) << "09:30~11:00";
        QTest::newRow("first of three days") << "2026-04-03 22:00"
                                             << "2026-04-05 09:00" << false << QDate(2026, 4, 3) << "22:00~";
        // The entry is not marked as all day, but it covers the whole of the 4th, so this day
        // reads like an all-day one. The text depends on the day it is shown for: the first day
        // gives only the start, the last only the end.
        QTest::newRow("middle of three days") << "2026-04-03 22:00"
                                              << "2026-04-05 09:00" << false << QDate(2026, 4, 4) << "終日";
        QTest::newRow("last of three days") << "2026-04-03 22:00"
                                            << "2026-04-05 09:00" << false << QDate(2026, 4, 5) << "~09:00";
    }
    // Through the store and the list, as the day shows them.
    void timeTextOfADay()
    {
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(bool, allDay);
        QFETCH(QDate, day);
        QFETCH(QString, text);
        TestEngine t;
        ScheduleScreen screen(t);
        QVERIFY(screen.open());
        TSchedule entry = scheduleEntry(QStringLiteral("旅行"), start, end);
        // Set by hand because scheduleEntry() has no parameter for it.
        entry.isAllDay = allDay;
        QVERIFY(screen.insert(entry) > 0);
        screen.calendar->showCalendar();
        // Storing the entry leaves today chosen, so the day under test has to be tapped before its
        // list can be read.
        screen.calendar->ClickToDate(screen.calendar->calendar()->indexOf(day));
        QVERIFY(!screen.items().isEmpty());
        QCOMPARE(screen.items().first().time, text);
        QVERIFY(screen.cell(day).hasEvents());
    }

    void longTitlesAreCut_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("shown");
        QTest::addColumn<bool>("tall");
        QTest::newRow("15") << 15 << 15 << false;
        QTest::newRow("16") << 16 << 16 << true;
        QTest::newRow("29") << 29 << 29 << true;
        // From 30 characters on, the title is cut to 29 and three dots are added, giving 32. A
        // title of 30 therefore ends up longer than it was, while one of 29 stays whole.
        QTest::newRow("30") << 30 << 32 << true;
        QTest::newRow("31") << 31 << 32 << true;
    }
    void longTitlesAreCut()
    {
        QFETCH(int, length);
        QFETCH(int, shown);
        QFETCH(bool, tall);
        QString name;
        // Neighbouring characters differ, so a cut in the wrong place would show in the
        // comparison. Each is a single UTF-16 unit, which makes size() the number of characters.
        for (int i = 0; i < length; ++i)
            name += QChar(u'あ' + i % 40);
        ScheduleItemController item;
        // The item is filled directly, without a scene or a store; the icon plays no part here and
        // is left empty.
        item.showEvent(QDate(2026, 4, 1), scheduleEntry(name, QStringLiteral("2026-04-01 10:00")), QUrl());
        QCOMPARE(item.title.size(), shown);
        QCOMPARE(item.tall, tall);
        if (length >= 30)
            QCOMPARE(item.title, name.left(29) + QStringLiteral("..."));
    }

    // The day's seal is its seal owner's, else its earliest entry's; every name but the ten
    // draws the default seal.
    void sealsOfTheGrid()
    {
        QCOMPARE(ScheduleDataManager::getSeal(QStringLiteral("birthday")),
                 QUrl(QStringLiteral("qrc:/Lumora/screens/schedule/seals/birthday.svg")));
        QCOMPARE(ScheduleDataManager::getSeal(QStringLiteral("")),
                 QUrl(QStringLiteral("qrc:/Lumora/screens/schedule/seals/default.svg")));
        // A name is not pasted into the address: one that looks like a path falls back to the
        // default like other unknown names.
        QCOMPARE(ScheduleDataManager::getSeal(QStringLiteral("../../x")),
                 QUrl(QStringLiteral("qrc:/Lumora/screens/schedule/seals/default.svg")));
        TestEngine t;
        ScheduleScreen screen(t);
        QVERIFY(screen.open());
        const int first = screen.insert(scheduleEntry(
            QStringLiteral("仕事"), QStringLiteral("2026-04-08 09:00"), QString(), QStringLiteral("work")));
        const int second = screen.insert(scheduleEntry(
            QStringLiteral("デート"), QStringLiteral("2026-04-08 19:00"), QString(), QStringLiteral("date")));
        // Both ids are needed to be valid, as the second one is used below to name the day's seal
        // owner.
        QVERIFY(first > 0 && second > first);
        screen.calendar->showCalendar();
        // No owner is set yet, so the entry at 09:00 wins over the one at 19:00.
        QCOMPARE(screen.cell(QDate(2026, 4, 8)).icon, ScheduleDataManager::getSeal(QStringLiteral("work")));
        // Makes the later entry the day's seal owner. The grid shows this only after it is built
        // again.
        QVERIFY(screen.db().UpdateDateData(QDate(2026, 4, 8), second));
        screen.calendar->showCalendar();
        QCOMPARE(screen.cell(QDate(2026, 4, 8)).icon, ScheduleDataManager::getSeal(QStringLiteral("date")));
    }

    // More than 20 units more sideways than up or down steps the month, once a touch.
    void swipeStepsOneMonthATouch_data()
    {
        QTest::addColumn<QList<QPointF>>("moves");
        QTest::addColumn<bool>("inside");
        QTest::addColumn<int>("month");
        // Touches begin at (100, 100), so this is exactly 20 across, which is not yet enough.
        QTest::newRow("20 to the left") << QList<QPointF>{{80, 100}} << true << 4;
        QTest::newRow("21 to the left") << QList<QPointF>{{79, 100}} << true << 5;
        QTest::newRow("21 to the right") << QList<QPointF>{{121, 100}} << true << 3;
        // 30 across would be enough, but 40 down is more, so it does not count as sideways.
        QTest::newRow("more down than across") << QList<QPointF>{{70, 140}} << true << 4;
        // The second and third moves go far beyond the limit again, but the touch has already had
        // its one step.
        QTest::newRow("across the screen") << QList<QPointF>{{70, 100}, {20, 100}, {-200, 100}} << true << 5;
        // Measured from where the touch began, the last point is 30 across and 31 down and would
        // not count. Measured from (100, 130) it is 30 across and 1 down, so the origin has to
        // move along with the downward part.
        QTest::newRow("down, then across from there") << QList<QPointF>{{100, 130}, {70, 131}} << true << 5;
        // 60 to the left would step the month had the touch begun on the calendar.
        QTest::newRow("begun beside the calendar") << QList<QPointF>{{40, 100}} << false << 4;
    }
    void swipeStepsOneMonthATouch()
    {
        QFETCH(QList<QPointF>, moves);
        QFETCH(bool, inside);
        QFETCH(int, month);
        TestEngine t;
        ScheduleScreen screen(t);
        QVERIFY(screen.open());
        // The swipe must be active to begin with, or the rows that expect no step would pass for
        // the wrong reason.
        QVERIFY(screen.frame->swipeActive());
        screen.swipe->touchBegan({100, 100}, inside);
        for (const QPointF &point : moves)
            screen.swipe->touchMoved(point);
        screen.swipe->touchEnded(moves.last());
        QCOMPARE(screen.calendar->month(), month);
    }

    // The editor stills the swipe, and closing it lets it go again.
    void theEditorStillsTheSwipe()
    {
        TestEngine t;
        ScheduleScreen screen(t);
        QVERIFY(screen.open());
        QVERIFY(screen.addNew());
        QVERIFY(!screen.frame->swipeActive());
        // The detector's own property is checked too, since that is where the frame's state has to
        // arrive.
        QVERIFY(!screen.swipe->property("enabled").toBool());
        screen.swipe->touchBegan({100, 100}, true);
        // 90 to the left from inside the calendar, which would step to May if the swipe were
        // active.
        screen.swipe->touchMoved({10, 100});
        QCOMPARE(screen.calendar->month(), 4);
        screen.panel->Cancel();
        QVERIFY(screen.frame->swipeActive());
    }

    // On the first visit the hint comes once, stilling the swipe until it is closed; the opening
    // is reported each time.
    void firstVisitShowsTheHint()
    {
        // The engine outlives both visits, so what the first one writes to the preferences is
        // there for the second.
        TestEngine t;
        {
            ScheduleScreen screen(t, true);
            QVERIFY(screen.open());
            QVERIFY(screen.data->tutorialShown());
            // Read before the hint is closed: the visit is recorded when the hint is shown, not
            // when it is dismissed.
            QCOMPARE(t.engine().preferences().getInt(PrefKeys::ScheduleTutorial), 1);
            QVERIFY(!screen.frame->swipeActive());
            screen.data->CloseTutorial();
            QVERIFY(!screen.data->tutorialShown());
            QVERIFY(screen.frame->swipeActive());
            // The scene has to be gone before the second visit, so that opening it again starts it
            // afresh.
            QVERIFY(t.engine().scenes().unload(QStringLiteral("Schedule")));
        }
        // Passing true keeps the helper from setting the preference itself, so the hint stays away
        // only because of what the first visit stored.
        ScheduleScreen again(t, true);
        QVERIFY(again.open());
        QVERIFY(!again.data->tutorialShown());
        QCOMPARE(t.devices().analytics->names(),
                 (QStringList{QStringLiteral("openScene_schedule"), QStringLiteral("openScene_schedule")}));
    }

    // Opened on an entry from the talk: the editor on it at once, the calendar behind it half a
    // second later, and the flag put back.
    void openedOnAnEntryFromTheTalk()
    {
        TestEngine t;
        ScheduleScreen screen(t);
        TSchedule entry = scheduleEntry(QStringLiteral("買い物"), QStringLiteral("2026-04-02 17:00"));
        entry.memo = QStringLiteral("たまご");
        // The entry and the flag must be in place before open(), because the scene reads them as
        // it starts.
        DataManager::Instance()->scheduleDetails = entry;
        t.engine().preferences().setString(PrefKeys::OpenSchedule, QStringLiteral("YES"));
        QVERIFY(screen.open());
        QVERIFY(screen.frame->editorShown());
        QCOMPARE(screen.panel->eventName(), QStringLiteral("買い物"));
        QCOMPARE(screen.panel->memo(), QStringLiteral("たまご"));
        QCOMPARE(screen.setting->startText(), QStringLiteral("2026-04-02 17:00"));
        // With the flag back at "NO", the next opening is an ordinary one.
        QCOMPARE(t.engine().preferences().getString(PrefKeys::OpenSchedule), QStringLiteral("NO"));
        // open() has already let 0.3 s pass, so the rest of the half second falls within this
        // limit of 1 s.
        QVERIFY(t.advanceUntil([&] { return screen.frame->calendarShown(); }, 1));
        QCOMPARE(screen.calendar->calendar()->rowCount(), 42);
        QVERIFY(screen.frame->editorShown());
        // Filling the editor from the entry does not count as an edit by the user.
        QVERIFY(!screen.panel->checkEditted());
    }

    void modelsHoldTogether()
    {
        TestEngine t;
        ScheduleScreen screen(t);
        QVERIFY(screen.open());
        // The tester listens to the model's signals and checks its consistency at each change, so
        // both are attached before the entries are stored and the calendar is rebuilt.
        QAbstractItemModelTester cells(screen.calendar->calendar(),
                                       QAbstractItemModelTester::FailureReportingMode::QtTest);
        QAbstractItemModelTester items(screen.calendar->frame(),
                                       QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(screen.insert(scheduleEntry(QStringLiteral("a"), QStringLiteral("2026-04-02 10:00"))) > 0);
        QVERIFY(screen.insert(scheduleEntry(QStringLiteral("b"), QStringLiteral("2026-04-02 11:00"))) > 0);
        screen.calendar->showCalendar();
        screen.calendar->ClickToDate(screen.calendar->calendar()->indexOf(QDate(2026, 4, 2)));
        // Two entries fill the list by themselves, so there is no filler row.
        QCOMPARE(screen.calendar->frame()->rowCount(), 2);
        screen.calendar->nextMonth();
        // May has no entries, so the list goes from two rows to none, which puts the removal of
        // rows under the tester too.
        QCOMPARE(screen.calendar->frame()->rowCount(), 0);
    }
};

QTEST_MAIN(TestScheduleCalendar)
#include "tst_schedule_calendar.moc"
