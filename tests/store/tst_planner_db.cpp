/*
 * Checks a planner's SQLite storage by writing schedules, day seals, memos and alarms through the
 * database helper and comparing what its queries return. Each test builds its own StoreFixture,
 * which supplies an empty store, a settable clock and the preferences, so row ids start at 1 and
 * tests can name rows by insertion order. Queries that depend on the current time follow the
 * fixture clock, which stands at 2024-06-01 12:00 until a test moves it. Rows come back as a
 * ResultTable and are compared either as name lists, which also pins their order, or as whole
 * structs through the read functions.
 */
#include "platform/DateText.h"
#include "store/PrefKeys.h"
#include "store/RowReaders.h"
#include "store/ScheduleDayData.h"
#include "store/TAlarm.h"
#include "store/TDateData.h"
#include "store/TMemo.h"
#include "store/TSchedule.h"
#include "tests/store/StoreFixture.h"

#include <QTest>

namespace {

// Builds an unsaved entry whose single remind flag sets three fields together: isRemind, isHeader
// and the reminder text. Tests that need these to differ, such as headerCards, change the field
// afterwards. Leaving out the end gives an empty end_time, which the queries treat as an entry
// without an end.
TSchedule entry(const QString &name, const QString &start, const QString &end = {}, bool remind = false)
{
    TSchedule s;
    s.event_name = name;
    s.start_time = start;
    s.end_time = end;
    s.isRemind = remind;
    s.isHeader = remind;
    s.remind_Time = remind ? QStringLiteral("10分前") : QString();
    return s;
}

// Keeps the row order, so comparing the result with a list checks the sorting of the query as well
// as its contents.
QStringList names(const ResultTable &rows)
{
    QStringList out;
    for (const ResultRow &row : rows)
        out.append(row.text("event_name"));
    return out;
}

// Same reduction for the already converted events of a TDateData, whose order differs from that of
// the raw rows.
QStringList names(const QList<TSchedule> &events)
{
    QStringList out;
    for (const TSchedule &s : events)
        out.append(s.event_name);
    return out;
}

// Leaves memo_id and the sort id untouched, because the database hands out the first and new memos
// are expected to start with sort id 0.
TMemo memo(const QString &title)
{
    TMemo m;
    m.title = title;
    m.content = title + QStringLiteral(" body");
    m.background_id = 2;
    m.created_time = QStringLiteral("2024-06-01 12:00:00");
    m.updated_time = m.created_time;
    return m;
}

// Reads the list afresh on every call, so it can be used after each write to see the current
// order.
QStringList memoTitles(DatabaseHelper &db)
{
    QStringList out;
    for (const ResultRow &row : db.GetAllMemo())
        out.append(row.text("title"));
    return out;
}

} // namespace

// QTest runs the private slots as tests. A slot whose name ends in _data fills the table for the
// slot of the same name without that ending, which then runs once for each row.
class PlannerDatabaseTest : public QObject
{
    Q_OBJECT

private slots:
    void entriesTouchingADay_data()
    {
        // Column names and types must match the QFETCH lines of the test exactly, since they are
        // looked up by name at run time.
        QTest::addColumn<QDate>("day");
        QTest::addColumn<QStringList>("expected");

        // overnight: 05-01 22:00 to 05-03 09:00; allday: 05-05; open: 05-04 10:00 with no end.
        QTest::newRow("start lies in the day") << QDate(2024, 5, 1) << QStringList{"overnight"};
        // Neither the start nor the end falls on 05-02, so a query that only looked for one of
        // them inside the day would miss this row.
        QTest::newRow("spans the whole day") << QDate(2024, 5, 2) << QStringList{"overnight"};
        QTest::newRow("end lies in the day") << QDate(2024, 5, 3) << QStringList{"overnight"};
        // Without an end the entry belongs to its start day only: it shows on 05-04 and must not
        // reach into 05-05 or 05-06.
        QTest::newRow("entry without an end") << QDate(2024, 5, 4) << QStringList{"open"};
        QTest::newRow("all-day entry") << QDate(2024, 5, 5) << QStringList{"allday"};
        QTest::newRow("day after everything") << QDate(2024, 5, 6) << QStringList{};
        QTest::newRow("day before everything") << QDate(2024, 4, 30) << QStringList{};
    }
    void entriesTouchingADay()
    {
        QFETCH(QDate, day);
        QFETCH(QStringList, expected);

        // A new store for every data row keeps the entries of one row from adding to the next.
        StoreFixture store;
        QVERIFY(store.db->InsertSchedule(entry("overnight", "2024-05-01 22:00", "2024-05-03 09:00")));
        TSchedule allDay = entry("allday", "2024-05-05 00:00", "2024-05-05 23:59");
        allDay.isAllDay = true;
        QVERIFY(store.db->InsertSchedule(allDay));
        QVERIFY(store.db->InsertSchedule(entry("open", "2024-05-04 10:00")));

        QCOMPARE(names(store.db->getSchedules(day)), expected);
        // The id is not used: an entry being edited counts as touching its own day.
        QCOMPARE(store.db->CheckFirstSchedule(1, DateText::format(day)),
                 std::optional<bool>(expected.isEmpty()));
    }

    void dayOrderIsStartDescendingThenAllDayFirst()
    {
        StoreFixture store;
        QVERIFY(store.db->InsertSchedule(entry("morning", "2024-05-01 09:00", "2024-05-01 10:00")));
        TSchedule allDay = entry("allday", "2024-05-01 00:00", "2024-05-01 23:59");
        allDay.isAllDay = true;
        QVERIFY(store.db->InsertSchedule(allDay));
        QVERIFY(store.db->InsertSchedule(entry("midnight", "2024-05-01 00:00", "2024-05-01 01:00")));
        QVERIFY(store.db->InsertSchedule(entry("evening", "2024-05-01 18:00")));

        // Sorted by start, latest first. "midnight" and "allday" both start at 00:00, and there
        // the all-day entry goes last.
        QCOMPARE(names(store.db->getSchedules(QDate(2024, 5, 1))),
                 (QStringList{"evening", "morning", "midnight", "allday"}));

        // GetDateData delivers the same day in the opposite order. Reversing the list is what
        // brings the all-day entry to the front of the 00:00 tie, so the tie rule in the query and
        // this reversal have to change together.
        const std::optional<TDateData> day = ScheduleDayData::GetDateData(*store.db, QDate(2024, 5, 1));
        // QVERIFY leaves the test when the optional is empty, so the day-> accesses below have a
        // value to work on.
        QVERIFY(day);
        QCOMPARE(names(day->events), (QStringList{"allday", "midnight", "morning", "evening"}));
        QCOMPARE(day->date, QDateTime(QDate(2024, 5, 1), QTime(0, 0)));
    }

    void remindersInTheEightDayWindow_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<bool>("due");

        // now is 2024-06-01 12:00
        QTest::newRow("starts exactly now") << "2024-06-01 12:00" << true;
        QTest::newRow("one minute ago") << "2024-06-01 11:59" << false;
        QTest::newRow("in three days") << "2024-06-04 08:00" << true;
        QTest::newRow("exactly eight days on") << "2024-06-09 12:00" << true;
        QTest::newRow("eight days and a minute on") << "2024-06-09 12:01" << false;
    }
    void remindersInTheEightDayWindow()
    {
        QFETCH(QString, start);
        QFETCH(bool, due);

        StoreFixture store;
        QVERIFY(store.db->InsertSchedule(entry("target", start, {}, true)));
        // Starts well inside the window but has isRemind unset, so it must stay out of the result
        // in every data row.
        QVERIFY(store.db->InsertSchedule(entry("no reminder", "2024-06-02 12:00")));

        QCOMPARE(names(store.db->getSendReminds()), due ? QStringList{"target"} : QStringList{});
    }

    void sendRemindsNewestStartFirst()
    {
        StoreFixture store;
        QVERIFY(store.db->InsertSchedule(entry("b", "2024-06-03 09:00", {}, true)));
        QVERIFY(store.db->InsertSchedule(entry("c", "2024-06-05 09:00", {}, true)));
        QVERIFY(store.db->InsertSchedule(entry("a", "2024-06-02 09:00", {}, true)));
        // Ids were given in the order b, c, a, so neither insertion order nor its reverse would
        // pass; only the start time, latest first, gives c, b, a.
        QCOMPARE(names(store.db->getSendReminds()), (QStringList{"c", "b", "a"}));
    }

    void deliveredReminderStaysAHeaderCardUntilItEnds()
    {
        StoreFixture store;
        // Starts exactly at the fixture's current time, so it is due at once and also counts as a
        // current header card.
        QVERIFY(store.db->InsertSchedule(entry("lunch", "2024-06-01 12:00", "2024-06-01 13:00", true)));
        QCOMPARE(names(store.db->getSendReminds()), QStringList{"lunch"});

        // The argument is the id of the only entry. The call clears isRemind and the reminder text
        // but leaves isHeader set, which takes the entry off the send list while its card stays.
        QVERIFY(store.db->updateRemind(1));
        QVERIFY(store.db->getSendReminds().isEmpty());
        const TSchedule stored = readSchedule(store.db->getSchedules(QStringLiteral("1")).first());
        QVERIFY(!stored.isRemind);
        QVERIFY(stored.isHeader);
        QCOMPARE(stored.remind_Time, QString(""));
        QCOMPARE(names(store.db->getDisplayReminds()), QStringList{"lunch"});

        // The end minute still counts: the card shows at 13:00 and is gone at 13:01. Moving the
        // clock is enough, as the query works out the current time again on each call.
        store.clock.setLocalNow(QDateTime(QDate(2024, 6, 1), QTime(13, 0)));
        QCOMPARE(names(store.db->getDisplayReminds()), QStringList{"lunch"});
        store.clock.setLocalNow(QDateTime(QDate(2024, 6, 1), QTime(13, 1)));
        QVERIFY(store.db->getDisplayReminds().isEmpty());
    }

    void headerCards_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<bool>("header");
        QTest::addColumn<bool>("shown");

        // now is 2024-06-01 12:00
        QTest::newRow("current, no end") << "2024-05-20 09:00"
                                         << "" << true << true;
        // The start is compared by day and not by minute, so 23:00 today already shows at 12:00,
        // while 00:00 tomorrow in a later row does not.
        QTest::newRow("later today") << "2024-06-01 23:00"
                                     << "2024-06-01 23:30" << true << true;
        // The end, unlike the start, is compared to the minute and inclusively: 12:00 shows at
        // 12:00, 11:59 does not.
        QTest::newRow("ends right now") << "2024-06-01 10:00"
                                        << "2024-06-01 12:00" << true << true;
        QTest::newRow("ended a minute ago") << "2024-06-01 10:00"
                                            << "2024-06-01 11:59" << true << false;
        QTest::newRow("starts tomorrow") << "2024-06-02 00:00"
                                         << "" << true << false;
        QTest::newRow("not a header") << "2024-06-01 13:00"
                                      << "" << false << false;
    }
    void headerCards()
    {
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(bool, header);
        QFETCH(bool, shown);

        StoreFixture store;
        TSchedule s = entry("card", start, end, true);
        // isRemind stays true in every row, so the "not a header" row proves that isHeader alone
        // decides whether a card may show.
        s.isHeader = header;
        QVERIFY(store.db->InsertSchedule(s));
        QCOMPARE(names(store.db->getDisplayReminds()), shown ? QStringList{"card"} : QStringList{});
    }

    void headerCardsOrderAllDayFirstThenLatestStart()
    {
        StoreFixture store;
        QVERIFY(store.db->InsertSchedule(entry("early", "2024-06-01 08:00", "", true)));
        TSchedule allDay = entry("allday", "2024-06-01 00:00", "2024-06-01 23:59", true);
        allDay.isAllDay = true;
        QVERIFY(store.db->InsertSchedule(allDay));
        QVERIFY(store.db->InsertSchedule(entry("late", "2024-06-01 20:00", "", true)));
        // The starts run 20:00, 08:00, 00:00, so the all-day entry comes last in the raw rows.
        QCOMPARE(names(store.db->getDisplayReminds()), (QStringList{"late", "early", "allday"}));
    }

    void hiddenForTodayHidesEveryHeaderCard()
    {
        StoreFixture store;
        QVERIFY(store.db->InsertSchedule(entry("due now", "2024-06-01 12:00", "", true)));
        // The preference holds the date for which cards are hidden, not a yes or no flag, so it
        // stops working by itself when the day changes.
        store.preferences.setString(PrefKeys::HideRemind, QStringLiteral("2024-06-01"));
        // ok() is checked separately so that the empty list is known to come from a successful
        // call and not from a failed query.
        QVERIFY(store.db->getDisplayReminds().ok());
        QVERIFY(store.db->getDisplayReminds().isEmpty());

        // Hidden yesterday means shown today.
        store.preferences.setString(PrefKeys::HideRemind, QStringLiteral("2024-05-31"));
        QCOMPARE(names(store.db->getDisplayReminds()), QStringList{"due now"});
    }

    void todayRemindsAndFutureEntries()
    {
        StoreFixture store;
        QVERIFY(store.db->InsertSchedule(entry("yesterday", "2024-05-31 23:59", {}, true)));
        QVERIFY(store.db->InsertSchedule(entry("this morning", "2024-06-01 00:00", {}, true)));
        QVERIFY(store.db->InsertSchedule(entry("tonight", "2024-06-01 23:59", {}, true)));
        QVERIFY(store.db->InsertSchedule(entry("tomorrow", "2024-06-02 00:00", {}, true)));
        // Clears isRemind on entries that start on the current date, whatever the time: both 00:00
        // and 23:59 on 06-01 are covered, although "tonight" is still ahead at 12:00. The minute
        // before and the minute after that day keep their flag.
        QVERIFY(store.db->updateTodayRemind());

        QStringList stillPending;
        for (const ResultRow &row : store.db->getAllSchedules()) {
            if (readSchedule(row).isRemind)
                stillPending.append(row.text("event_name"));
        }
        QCOMPARE(stillPending, (QStringList{"yesterday", "tomorrow"}));
        // Future is measured from the current minute and ignores isRemind: "tonight" is listed
        // even though its flag was just cleared, and "this morning" is not.
        QCOMPARE(names(store.db->getFutureSchedules()), (QStringList{"tonight", "tomorrow"}));
    }

    void scheduleWriteReadAndDelete()
    {
        StoreFixture store;
        // An empty table gives the value 0, not an empty optional, so callers can tell it from a
        // missing result.
        QCOMPARE(store.db->getLastSchedule(), std::optional<int>(0));

        // The quotes, backslash and statement-like ending would cut the SQL short if the name were
        // pasted into the statement text, so they must come back character for character.
        TSchedule s = entry("Tom's \"party\" \\ ');--", "2024-06-10 09:00", "2024-06-10 11:00", true);
        s.memo = QStringLiteral("🎂 ケーキ\nを買う");
        s.isAllDay = true;
        s.event_seal = QStringLiteral("birthday");
        QVERIFY(store.db->InsertSchedule(s));
        QVERIFY(store.db->InsertSchedule(entry("second", "2024-06-11 09:00")));
        QCOMPARE(store.db->getLastSchedule(), std::optional<int>(2));

        TSchedule stored = readSchedule(store.db->getSchedules(QStringLiteral("1")).first());
        // The expected struct needs the id the database assigned before the two can be compared as
        // a whole.
        s.event_id = 1;
        QCOMPARE(stored, s);

        s.event_name = QStringLiteral("renamed");
        s.isRemind = false;
        QVERIFY(store.db->UpdateSchedule(s, 1));
        stored = readSchedule(store.db->getSchedules(QStringLiteral("1")).first());
        QCOMPARE(stored, s);
        // Shows that the update was limited to id 1 and did not rename the other entry.
        QCOMPARE(readSchedule(store.db->getSchedules(QStringLiteral("2")).first()).event_name,
                 QStringLiteral("second"));

        QVERIFY(store.db->DeleteSchedule(1));
        QVERIFY(store.db->getSchedules(QStringLiteral("1")).isEmpty());
        QCOMPARE(store.db->getAllSchedules().size(), 1);
    }

    // Statements run before a table is dropped and made again must work on the new table.
    void tableMadeAgainIsUsable()
    {
        StoreFixture store;
        QVERIFY(store.db->InsertSchedule(entry("old", "2024-06-02 10:00")));
        // Runs the day query once before the drop, so that the same query is used again on the
        // table that replaces it.
        QCOMPARE(store.db->getSchedules(QDate(2024, 6, 2)).size(), 1);
        QVERIFY(store.db->DropTable(QStringLiteral("t_schedules")));
        // Must come before the failing query, because QTest only matches messages that arrive
        // later. The test also fails if this message never appears.
        QTest::ignoreMessage(QtCriticalMsg, "no such table: t_schedules");
        // A query on a dropped table reports failure through ok(); without this check it could be
        // mistaken for a day with no entries.
        QVERIFY(!store.db->getSchedules(QDate(2024, 6, 2)).ok());

        QVERIFY(store.db->CreateSchedulesTable());
        QVERIFY(store.db->getSchedules(QDate(2024, 6, 2)).isEmpty());
        QVERIFY(store.db->InsertSchedule(entry("new", "2024-06-02 11:00")));
        QCOMPARE(names(store.db->getSchedules(QDate(2024, 6, 2))), QStringList{"new"});
        // Numbering starts over with the new table: the entry gets 1, not 2.
        QCOMPARE(store.db->getLastSchedule(), std::optional<int>(1));
    }

    void sealUpsertKeepsDateId()
    {
        StoreFixture store;
        // A day with no seal row gives 0, so 0 cannot stand for a real entry id.
        QCOMPARE(store.db->getSeal(QDate(2024, 5, 1)), std::optional<int>(0));

        // 05-02 is written first and takes date_id 1, then 05-01 takes 2. The third call finds the
        // row for 05-01 and only changes its schedule_id from 3 to 7, which is why three calls
        // leave two rows and date_id stays 2.
        QVERIFY(store.db->UpdateDateData(QDate(2024, 5, 2), 9));
        QVERIFY(store.db->UpdateDateData(QDate(2024, 5, 1), 3));
        QVERIFY(store.db->UpdateDateData(QDate(2024, 5, 1), 7));

        const ResultTable seals = store.db->getAllSeals();
        QCOMPARE(seals.size(), 2);
        QCOMPARE(seals.at(1).text("date"), QStringLiteral("2024-05-01"));
        QCOMPARE(seals.at(1).integer("date_id"), 2);
        QCOMPARE(seals.at(1).integer("schedule_id"), 7);
        QCOMPARE(store.db->getSeal(QDate(2024, 5, 1)), std::optional<int>(7));
        QCOMPARE(store.db->getSeal(QDate(2024, 5, 2)), std::optional<int>(9));
    }

    void sealCoversEveryDayOfTheEntry_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QStringList>("days");

        // Days are counted by calendar date, not by elapsed time: 05-01 22:00 to 05-03 09:00 is
        // only 35 hours but covers three dates.
        QTest::newRow("three days") << "2024-05-01 22:00"
                                    << "2024-05-03 09:00"
                                    << QStringList{"2024-05-01", "2024-05-02", "2024-05-03"};
        QTest::newRow("no end") << "2024-05-01 22:00"
                                << "" << QStringList{"2024-05-01"};
        QTest::newRow("across the year") << "2024-12-31 10:00"
                                         << "2025-01-01 10:00" << QStringList{"2024-12-31", "2025-01-01"};
    }
    void sealCoversEveryDayOfTheEntry()
    {
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QStringList, days);

        StoreFixture store;
        // Gives 05-02 to entry 1 beforehand. In the "three days" row entry 4 has to take that day
        // over; in the other rows it lies outside the entry and must not be listed as owned by 4.
        QVERIFY(store.db->UpdateDateData(QDate(2024, 5, 2), 1));
        // The owner id is passed separately, since the entry built here has not been stored and
        // has no id of its own.
        QVERIFY(ScheduleDayData::updateSeal(*store.db, entry("trip", start, end), 4));

        QStringList owned;
        for (const ResultRow &row : store.db->getAllSeals()) {
            if (row.integer("schedule_id") == 4)
                owned.append(row.text("date"));
        }
        // Rows need not come back in date order, as the one for 05-02 was made first. Sorting as
        // text works because year-month-day strings sort like dates, also across the change of
        // year.
        owned.sort();
        QCOMPARE(owned, days);

        // Only the absence of owner 4 is checked, so the rows may be deleted or given another
        // owner.
        QVERIFY(ScheduleDayData::removeSeal(*store.db, 4));
        for (const ResultRow &row : store.db->getAllSeals())
            QVERIFY(row.integer("schedule_id") != 4);
    }

    void daySealComesFromOwnerOrSmallestId_data()
    {
        QTest::addColumn<int>("owner");
        QTest::addColumn<QString>("seal");

        // Entries: 1 "work" (10:00), 2 "date" (08:00), 3 "" (09:00), all on 2024-05-01.
        QTest::newRow("no seal row: smallest id") << 0 << "work";
        QTest::newRow("owner among the entries") << 2 << "date";
        // An owner found on the day is final even if its seal is empty; there is no fall back to
        // "work" or to the default seal.
        QTest::newRow("owner with empty seal") << 3 << "";
        // Id 8 matches none of the entries 1 to 3, so the seal row is ignored and the smallest id
        // decides again.
        QTest::newRow("owner not on that day: smallest id") << 8 << "work";
    }
    void daySealComesFromOwnerOrSmallestId()
    {
        QFETCH(int, owner);
        QFETCH(QString, seal);

        StoreFixture store;
        // Each tuple deduces to three const char pointers, whatever the length of the literals, so
        // the braces form one list of a single type. The order fixes the ids 1, 2 and 3 that the
        // data rows refer to.
        for (const auto &[name, start, sealName] :
             {std::tuple{"one", "2024-05-01 10:00", "work"}, std::tuple{"two", "2024-05-01 08:00", "date"},
              std::tuple{"three", "2024-05-01 09:00", ""}}) {
            TSchedule s = entry(name, start);
            s.event_seal = sealName;
            QVERIFY(store.db->InsertSchedule(s));
        }
        if (owner)
            QVERIFY(store.db->UpdateDateData(QDate(2024, 5, 1), owner));

        const std::optional<TDateData> day = ScheduleDayData::GetDateData(*store.db, QDate(2024, 5, 1));
        QVERIFY(day);
        QCOMPARE(day->seal, seal);
        // The owner affects only the seal; the events stay in order of start, 08:00, 09:00, 10:00.
        QCOMPARE(names(day->events), (QStringList{"two", "three", "one"}));
    }

    void emptyDayShowsTheDefaultSeal()
    {
        StoreFixture store;
        const std::optional<TDateData> day = ScheduleDayData::GetDateData(*store.db, QDate(2024, 5, 1));
        // A day without entries is still a valid result: the optional holds a value with an empty
        // event list.
        QVERIFY(day);
        QVERIFY(day->events.isEmpty());
        QCOMPARE(day->seal, QStringLiteral("default"));
    }

    void restoredSealRowsAppend()
    {
        StoreFixture store;
        TDateData data;
        data.date_string = QStringLiteral("2024-05-01");
        data.schedule_id = 5;
        // InsertDateData adds a row each time, unlike UpdateDateData, which reuses the row of the
        // day. Two identical inserts therefore leave two rows, and getSeal must still answer with
        // one value.
        QVERIFY(store.db->InsertDateData(data));
        QVERIFY(store.db->InsertDateData(data));
        QCOMPARE(store.db->getAllSeals().size(), 2);
        QCOMPARE(store.db->getSeal(QDate(2024, 5, 1)), std::optional<int>(5));
    }

    void memoOrderAndIds()
    {
        StoreFixture store;
        QCOMPARE(store.db->InsertMemo(memo("first")), std::optional<int>(1));
        QCOMPARE(store.db->InsertMemo(memo("second")), std::optional<int>(2));
        // Memos list by sort id, largest first, and by id when equal. Both start at 0, so index 0
        // is "first", which gets 2. The list is then read again, and index 1 is still "second",
        // which gets 1.
        QVERIFY(store.db->UpdateSortId(readMemo(store.db->GetAllMemo().at(0)), 2));
        QVERIFY(store.db->UpdateSortId(readMemo(store.db->GetAllMemo().at(1)), 1));
        QCOMPARE(memoTitles(*store.db), (QStringList{"first", "second"}));

        // A new memo (sort id 0) lists after every memo with a larger sort id, so the screen's
        // reversed list shows it on top.
        QCOMPARE(store.db->InsertMemo(memo("new")), std::optional<int>(3));
        QCOMPARE(memoTitles(*store.db), (QStringList{"first", "second", "new"}));

        // Editing leaves the order alone.
        TMemo edited = readMemo(store.db->GetAllMemo().at(0));
        edited.title = QStringLiteral("edited");
        QVERIFY(store.db->UpdateMemo(edited));
        QCOMPARE(memoTitles(*store.db), (QStringList{"edited", "second", "new"}));
        // UpdateMemo changed the title but kept the sort id set earlier; resetting it to 0 would
        // move the memo down the list.
        QCOMPARE(store.db->GetAllMemo().at(0).integer("sort_id"), 2);

        QVERIFY(store.db->RemoveMemo(2));
        QCOMPARE(memoTitles(*store.db), (QStringList{"edited", "new"}));
    }

    void newMemosWithEqualSortIdsShowNewestOnTop()
    {
        StoreFixture store;
        QCOMPARE(store.db->InsertMemo(memo("older")), std::optional<int>(1));
        QCOMPARE(store.db->InsertMemo(memo("newer")), std::optional<int>(2));
        // Both sort ids are 0, so the id breaks the tie in ascending order and the newer memo is
        // last. The screen reverses the list, which puts it on top.
        QCOMPARE(memoTitles(*store.db).last(), QStringLiteral("newer"));
    }

    void memoTextAndLockSurviveUnchanged()
    {
        StoreFixture store;
        TMemo m = memo("It's \"mine\" \\ '); delete from t_memo; --");
        // Text such as %s and ?1 would be altered if the content were run through formatting or
        // taken as an SQL parameter, and the emoji needs full Unicode support.
        m.content = QStringLiteral("😀 行1\n行2\t%s ?1");
        // The leading zero matters: stored or read as a number, "0123" would come back as "123"
        // and the lock would no longer match.
        m.password = QStringLiteral("0123");
        const std::optional<int> id = store.db->InsertMemo(m);
        QVERIFY(id);
        m.memo_id = *id;
        // Reopening makes the comparison depend on what was stored and not on anything held by the
        // earlier helper.
        store.reopen();
        QCOMPARE(readMemo(store.db->GetAllMemo().first()), m);
        QVERIFY(TMemo::Compare(readMemo(store.db->GetAllMemo().first()), m));
    }

    void alarmsRoundTripByIdDescending()
    {
        StoreFixture store;
        QVERIFY(store.db->getAlarms().isEmpty());
        for (int id = 1; id <= 4; ++id) {
            TAlarm alarm;
            // Alarm ids are chosen by the caller, in contrast to schedules and memos, where the
            // database assigns them.
            alarm.alarm_id = id;
            QVERIFY(store.db->InsertAlarm(alarm));
        }
        TAlarm changed;
        changed.alarm_id = 3;
        // The hour has no leading zero, and the repeat text below ends in a space; both must come
        // back exactly as written.
        changed.alarm_time = QStringLiteral("2024-06-03 7:05");
        changed.is_enable = true;
        changed.repeat = QStringLiteral("月 火 水 木 金 ");
        changed.voice = 5;
        changed.is_sneeze = true;
        QVERIFY(store.db->UpdateAlarm(changed));

        const ResultTable rows = store.db->getAlarms();
        QCOMPARE(rows.size(), 4);
        QList<TAlarm> ascending;
        // Rows arrive with the highest id first. Reversing them puts alarm id n at index n - 1, so
        // the changed alarm 3 is found at index 2.
        for (const ResultRow &row : rows.reversed())
            ascending.append(readAlarm(row));
        QCOMPARE(ascending.at(2), changed);
        // The other three alarms must still hold the values of a default TAlarm, which shows that
        // the update touched id 3 alone. The time text is the stored time without its date part.
        for (int i : {0, 1, 3}) {
            QCOMPARE(ascending.at(i).alarm_id, i + 1);
            QCOMPARE(ascending.at(i).alarm_time, QStringLiteral("1900-01-01 0:00"));
            QVERIFY(!ascending.at(i).is_enable);
            QCOMPARE(ascending.at(i).getTimeText(), QStringLiteral("0:00"));
        }
    }

    void flagsReadTrueOnlyForOne_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("flag");
        QTest::newRow("1") << "1" << true;
        QTest::newRow("0") << "0" << false;
        // Any number other than 1 reads as false, so the check is for equality with 1 and not for
        // non-zero.
        QTest::newRow("2") << "2" << false;
        QTest::newRow("null") << "null" << false;
    }
    void flagsReadTrueOnlyForOne()
    {
        QFETCH(QString, stored);
        QFETCH(bool, flag);

        StoreFixture store;
        // A second connection to the same file writes the row directly, because the bool fields of
        // TSchedule cannot carry 2 or null. The fixture has to come first, as it creates the
        // table.
        SqliteDatabase raw;
        QVERIFY(raw.open(store.path()));
        // The value goes in as bare SQL text, so "null" becomes a real NULL and not a string; the
        // row "2" gives values('x', 2, 2, 2). Columns that are not named keep their table
        // defaults.
        const QByteArray sql =
            "insert into t_schedules(event_name, is_all_day, is_remind, is_header) values('x', " +
            stored.toLatin1() + ", " + stored.toLatin1() + ", " + stored.toLatin1() + ")";
        QVERIFY(raw.execute(sql.constData()));

        const TSchedule s = readSchedule(store.db->getAllSchedules().first());
        QCOMPARE(s.isAllDay, flag);
        QCOMPARE(s.isRemind, flag);
        QCOMPARE(s.isHeader, flag);
    }
};

// Creates the main function with a core application and no GUI. The moc file has to be included
// below because the Q_OBJECT class is defined in a .cpp file and not in a header.
QTEST_GUILESS_MAIN(PlannerDatabaseTest)
#include "tst_planner_db.moc"
