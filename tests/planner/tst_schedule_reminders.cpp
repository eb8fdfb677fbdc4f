// Schedule reminders: the device notification of each saved entry, the notification setting,
// the "[remind:" line and the delivery into the open talk, all on the manual clock.
#include "planner/RemindToken.h"
#include "planner/ScheduleNotification.h"
#include "planner/ScheduleReminders.h"
#include "platform/FrameLoop.h"
#include "store/PrefKeys.h"
#include "store/RowReaders.h"
#include "tests/planner/PlannerTalk.h"

#include <QTest>

using Op = FakeLocalNotifications::Op;

// Except for the duplicate and token tests, each case builds its own engine and a PlannerTalk,
// saves entries through it and then reads the fake device, the stored lines or the cards in the
// talk. Nothing is shared between cases, so the first saved entry has id 1 and its device
// notification id 251, that is 250 plus the entry id. Time passes only where a test calls advance,
// which takes seconds.
class ScheduleRemindersTest : public QObject
{
    Q_OBJECT

    static TestEngine::Options at(const QDateTime &start)
    {
        // The start moment is the caller's choice, so a test can put the clock at an odd second
        // and see how the delay is rounded. Tests that use a plain TestEngine begin at 2026-04-01
        // 09:00 instead.
        TestEngine::Options options;
        options.withServices = false;
        options.start = start;
        return options;
    }
    static FakeLocalNotifications &notifications(TestEngine &t) { return *t.devices().localNotifications; }

private slots:
    // Qt Test pairs this with the function of the same name without the suffix and runs that once
    // for each row. The columns are fetched by name and type, so a renamed column must be changed
    // in both places.
    void leadTimesSetTheDelay_data()
    {
        QTest::addColumn<QString>("lead");
        QTest::addColumn<QString>("start");
        QTest::addColumn<bool>("allDay");
        QTest::addColumn<QDateTime>("notify");
        // All rows lie well after the 1 June start of the test, even the week-long lead, which
        // falls on 3 June. A row due before that start would not be scheduled and would fail the
        // count of one call.
        const QDateTime nine(QDate(2024, 6, 10), QTime(9, 0));
        QTest::newRow("10分前") << "10分前"
                                << "2024-06-10 09:00" << false << nine.addSecs(-600);
        QTest::newRow("1時間前") << "1時間前"
                                 << "2024-06-10 09:00" << false << QDateTime(QDate(2024, 6, 10), QTime(8, 0));
        QTest::newRow("2時間前") << "2時間前"
                                 << "2024-06-10 09:00" << false << nine.addSecs(-7200);
        QTest::newRow("1日前") << "1日前"
                               << "2024-06-10 09:00" << false << nine.addDays(-1);
        QTest::newRow("1週間前") << "1週間前"
                                 << "2024-06-10 09:00" << false << QDateTime(QDate(2024, 6, 3), QTime(9, 0));
        // A text that is not a lead time, like an empty one, means no lead: the notification falls
        // on the start itself.
        QTest::newRow("placeholder") << "通知を送信"
                                     << "2024-06-10 09:00" << false << nine;
        QTest::newRow("empty") << ""
                               << "2024-06-10 09:00" << false << nine;
        // An all-day entry counts from midnight of its day, so one day before is midnight of 9
        // June, not some hour of the daytime.
        QTest::newRow("all day, 1日前")
            << "1日前"
            << "2024-06-10 00:00" << true << QDateTime(QDate(2024, 6, 9), QTime(0, 0));
    }
    void leadTimesSetTheDelay()
    {
        QFETCH(QString, lead);
        QFETCH(QString, start);
        QFETCH(bool, allDay);
        QFETCH(QDateTime, notify);
        // The 30 seconds keep the delay from being a whole number of minutes. For the ten-minute
        // row the span to 10 June 08:50:00 is 766170 seconds, so the expected delay is 766170000
        // ms.
        const QDateTime now(QDate(2024, 6, 1), QTime(12, 0, 30));
        TestEngine t(at(now));
        PlannerTalk talk(t, false);
        TSchedule schedule = entry(QStringLiteral("歯医者"), start, lead);
        schedule.isAllDay = allDay;
        const int id = talk.save(schedule);
        QCOMPARE(id, 1);

        const auto once = notifications(t).callsOf(Op::Once);
        QCOMPARE(once.size(), 1);
        // Entry 1 maps to 251. The setting test below relies on the same offset, and ids 0 to 49
        // are cancelled there as a separate range.
        QCOMPARE(once.first().id, 251);
        // Whole seconds only, cut toward zero.
        QCOMPARE(once.first().delayMs, now.secsTo(notify) * 1000);
        QCOMPARE(once.first().content, ScheduleNotification::content());
        // The escaped bytes are U+2015, a horizontal bar, where the long vowel mark would be
        // usual. The title is compared exactly, so replacing the character by the usual one fails
        // here.
        QCOMPARE(once.first().content.title, QString::fromUtf8("ピルナからメッセ\xe2\x80\x95ジがきてるよ♪"));
        QCOMPARE(once.first().content.accent, QColor(255, 68, 68, 255));
        QVERIFY(once.first().content.soundName.isEmpty());
        QCOMPARE(once.first().content.channel, QStringLiteral("default"));
        // The earlier reminder of the id goes first.
        QCOMPARE(notifications(t).calls.first().op, Op::Cancel);
        // Cancelling before scheduling keeps a repeated save of one entry from leaving two
        // notifications, and it happens even on the first save, when there is nothing to cancel.
        QCOMPARE(notifications(t).calls.first().id, 251);
    }

    // The device and the talk treat an overdue reminder differently: the device gets no
    // notification, while the talk still delivers the card on its next one-second step.
    void pastReminderIsStoredNotScheduledAndPostedWithinASecond()
    {
        TestEngine t;
        PlannerTalk talk(t);
        // 09:00 now; the entry starts at 09:30, its reminder an hour before has passed.
        const int id = talk.save(
            entry(QStringLiteral("会議"), QStringLiteral("2026-04-01 09:30"), QStringLiteral("1時間前")));
        QVERIFY(id > 0);
        QVERIFY(notifications(t).callsOf(Op::Once).isEmpty());
        // The save keeps the lead time although its moment has passed. The loop needs it to find
        // the overdue entry, and only the delivery clears it.
        QVERIFY(!talk.planner.storedSchedule(id)->remind_Time.isEmpty());

        t.advance(1.0);
        QCOMPARE(talk.cards(), QStringList{QStringLiteral("会議")});
        // The card is also stored as a line of the talk, so it can be replayed later. Its reply
        // time is the reminder's moment, 09:30 less one hour, and not 09:00, when it was
        // delivered.
        const QStringList lines = storedLines(talk.db);
        QCOMPARE(lines.size(), 1);
        QVERIFY(lines.first().startsWith(QStringLiteral("[remind:{\"event_id\":1,")));
        QCOMPARE(talk.db.findByCharaId(1).first().text("reply_time"), QStringLiteral("08:30"));
        // Delivery must switch the stored reminder off, or the same entry would be due again at
        // the next step. With nothing else waiting, the loop stops too.
        const TSchedule delivered = *talk.planner.storedSchedule(id);
        QVERIFY(!delivered.isRemind);
        QVERIFY(delivered.remind_Time.isEmpty());
        QVERIFY(!talk.controller.isRemindLoopRunning());
    }

    // Entries are saved in the reverse of their due order, 08:56 before 08:55, so delivery by
    // order of saving would fail. One card is posted each second: one at 1.0, still one at 1.9 and
    // both at 2.0.
    void twoDueRemindersArriveOneSecondApart()
    {
        TestEngine t;
        PlannerTalk talk(t);
        // Both overdue; they queue by start.
        talk.save(entry(QStringLiteral("二"), QStringLiteral("2026-04-01 09:06"), QStringLiteral("10分前")));
        talk.save(entry(QStringLiteral("一"), QStringLiteral("2026-04-01 09:05"), QStringLiteral("10分前")));
        t.advance(1.0);
        QCOMPARE(talk.cards(), QStringList{QStringLiteral("一")});
        t.advance(0.9);
        QCOMPARE(talk.cards().size(), 1);
        t.advance(0.1);
        QCOMPARE(talk.cards(), (QStringList{QStringLiteral("一"), QStringLiteral("二")}));
    }

    // The reminder is due at 10:00, two hours before noon and one hour after the start of the
    // clock. The checks stand one second before that moment and exactly on it.
    void aFutureReminderArrivesAtItsMomentWithoutFramesMeanwhile()
    {
        TestEngine t;
        PlannerTalk talk(t);
        talk.save(
            entry(QStringLiteral("ランチ"), QStringLiteral("2026-04-01 12:00"), QStringLiteral("2時間前")));
        QVERIFY(talk.controller.isRemindLoopRunning());
        const qint64 passesBefore = t.engine().frames().frameIndex();
        t.advance(3600 - 1);
        QVERIFY(talk.cards().isEmpty());
        // An hour of waiting cost a handful of passes, not one a frame or one a second.
        QVERIFY(t.engine().frames().frameIndex() - passesBefore < 10);
        // The loop is running but must wait on a timer rather than ask for frames, or an idle talk
        // would keep drawing for the whole hour.
        QVERIFY(!t.engine().frames().needsFrames());
        t.advance(1.0);
        QCOMPARE(talk.cards(), QStringList{QStringLiteral("ランチ")});
    }

    // Entries 1 and 2 both fall due at 09:50 and so share one moment. Entry 3 is due at its start
    // the next day, and entry 4 has already begun.
    void settingOffCancelsEverythingAndOnSchedulesEachMomentOnce()
    {
        TestEngine t;
        PlannerTalk talk(t, false);
        talk.save(entry(QStringLiteral("a"), QStringLiteral("2026-04-02 10:00"), QStringLiteral("10分前")));
        talk.save(entry(QStringLiteral("b"), QStringLiteral("2026-04-02 10:00"), QStringLiteral("10分前")));
        talk.save(entry(QStringLiteral("c"), QStringLiteral("2026-04-03 10:00")));
        // Started before now: not among the future entries.
        talk.save(entry(QStringLiteral("past"), QStringLiteral("2026-04-01 08:00")));
        ScheduleReminders reminders(talk.db);

        // Only the recorded calls of the saves are dropped here; the scheduled notifications stay
        // pending, so the switch has something to cancel.
        notifications(t).calls.clear();
        reminders.setNotificationsOn(false);
        QCOMPARE(t.engine().preferences().getInt(PrefKeys::NotifSetting), 0);
        QList<int> expected;
        // Switching off cancels the fixed range 0 to 49 first and then one id for each stored
        // entry, including 254 of the entry that has already begun. The order is part of the
        // comparison.
        for (int id = 0; id <= 49; ++id)
            expected << id;
        for (int id = 251; id <= 254; ++id)
            expected << id;
        QCOMPARE(notifications(t).cancelledIds(), expected);
        QVERIFY(notifications(t).pending.isEmpty());

        // With the setting off nothing new is scheduled.
        talk.save(entry(QStringLiteral("d"), QStringLiteral("2026-04-04 10:00")));
        QVERIFY(notifications(t).callsOf(Op::Once).isEmpty());
        QVERIFY(notifications(t).pending.isEmpty());

        notifications(t).calls.clear();
        // Switching on reads the stored entries again, so entry 5, saved while the setting was
        // off, is scheduled as 255 now.
        reminders.setNotificationsOn(true);
        QVERIFY(notifications(t).callsOf(Op::Cancel).isEmpty());
        // Newest first; of a and b, which share their moment, b (the newer) stays.
        QList<int> ids;
        for (const auto &call : notifications(t).callsOf(Op::Once))
            ids << call.id;
        // 251 is missing because 252 has the same moment, and 254 because its entry is in the
        // past.
        QCOMPARE(ids, (QList<int>{255, 253, 252}));
    }

    // Duplicates are judged by the reminder's moment, not by the start. Ten minutes before 10:00
    // and a plain 09:50 coincide, so b goes; c falls at 10:00 and d at 12:00, so both stay. The
    // order of the list decides which one survives.
    void removeDuplicatesKeepsTheFirstOfEachMoment()
    {
        const QList<TSchedule> list = {
            entry("a", "2026-04-02 10:00", "10分前"), entry("b", "2026-04-02 09:50"),
            entry("c", "2026-04-02 11:00", "1時間前"), entry("d", "2026-04-02 12:00")};
        QStringList kept;
        for (const TSchedule &s : ScheduleReminders::RemoveDuplicatesSchedule(list))
            kept << s.event_name;
        QCOMPARE(kept, (QStringList{"a", "c", "d"}));
    }

    void reminderSwitchedOffOnEditIsCancelled()
    {
        TestEngine t;
        PlannerTalk talk(t, false);
        TSchedule schedule = entry(QStringLiteral("会議"), QStringLiteral("2026-04-02 10:00"));
        // The returned id goes back into the record so that the next save changes this entry;
        // without it the record would count as a new one.
        schedule.event_id = talk.save(schedule);
        QCOMPARE(notifications(t).pending.keys(), QList<int>{251});
        schedule.isRemind = false;
        talk.save(schedule);
        QVERIFY(notifications(t).pending.isEmpty());
    }

    void deleteCancelsAndRefreshes()
    {
        TestEngine t;
        PlannerTalk talk(t);
        TSchedule schedule = entry(QStringLiteral("会議"), QStringLiteral("2026-04-01 15:00"));
        schedule.event_id = talk.save(schedule);
        QCOMPARE(talk.strip.reminds().size(), 1);
        // The editor deletes the entry held in template_event, so the saved record with its id
        // must be set first.
        talk.editor.template_event = schedule;
        QVERIFY(talk.editor.deleteEvent());
        QVERIFY(notifications(t).pending.isEmpty());
        QVERIFY(!talk.planner.storedSchedule(schedule.event_id));
        QVERIFY(talk.strip.reminds().isEmpty());
        QVERIFY(!talk.strip.active());
        // An entry never saved has nothing to delete.
        talk.editor.template_event = TSchedule();
        QVERIFY(!talk.editor.deleteEvent());
    }

    void editedEntryReplaysWithItsNewTitle()
    {
        TestEngine t;
        {
            PlannerTalk talk(t);
            TSchedule schedule =
                entry(QStringLiteral("歯医者"), QStringLiteral("2026-04-01 09:05"), QStringLiteral("10分前"));
            schedule.event_id = talk.save(schedule);
            t.advance(1.0);
            QCOMPARE(talk.cards(), QStringList{QStringLiteral("歯医者")});
            schedule.event_name = QStringLiteral("歯医者（予約変更）");
            // Delivery switched the reminder off in the store, but this local copy still has it
            // on. Saving it like that would arm the overdue reminder once more.
            schedule.isRemind = false;
            talk.save(schedule);
        }
        PlannerTalk again(t);
        // InitSetNode rebuilds the cards from the stored lines. The line was written with the old
        // title, so the new one shows that a replay prefers the stored entry while it exists.
        again.controller.InitSetNode();
        QCOMPARE(again.cards(), QStringList{QStringLiteral("歯医者（予約変更）")});
    }

    void quotesAndBackslashesSurviveTheToken()
    {
        TestEngine t;
        // Quotes, a backslash and a newline all need escaping inside the token, and the bracket
        // that closes the line must still be found after them.
        const QString title = QStringLiteral("「\"勉強\" \\ 会」\n");
        {
            PlannerTalk talk(t);
            TSchedule schedule = entry(title, QStringLiteral("2026-04-01 09:00"));
            schedule.memo = QStringLiteral("a\\\"b");
            schedule.event_seal = QStringLiteral("lesson");
            talk.save(schedule);
            t.advance(1.0);
            QCOMPARE(talk.cards(), QStringList{title});
            // The copy in the line is what a replay falls back on once the entry is gone.
            talk.editor.template_event = *talk.planner.storedSchedule(1);
            talk.editor.deleteEvent();
        }
        PlannerTalk again(t);
        again.controller.InitSetNode();
        QCOMPARE(again.cards(), QStringList{title});
        // The kinds follow the order of the bubbles, so the index of the kind is also the row of
        // the bubble.
        const int row = int(again.kinds().indexOf(QStringLiteral("LumoraRemind")));
        QCOMPARE(again.controller.bubbles()->at(row).InputSchedule.memo, QStringLiteral("a\\\"b"));
    }

    void tokenIsTheRecordInItsOwnOrder()
    {
        TSchedule schedule =
            entry(QStringLiteral("a\"b"), QStringLiteral("2024-06-10 09:00"), QStringLiteral("1時間前"));
        schedule.event_id = 12;
        schedule.event_seal = QStringLiteral("work");
        // The text is compared as a whole because the key order is part of the format. A
        // QJsonObject would sort its keys and put end_time before event_id.
        const QString expected =
            QStringLiteral("[remind:{\"event_id\":12,\"event_name\":\"a\\\"b\",\"memo\":\"\","
                           "\"start_time\":\"2024-06-10 09:00\",\"end_time\":\"\",\"isAllDay\":false,"
                           "\"isRemind\":true,\"isHeader\":true,\"remind_Time\":\"1時間前\","
                           "\"event_seal\":\"work\"}]");
        QCOMPARE(RemindToken::line(schedule), expected);
        // parse takes only the JSON: mid(8) drops the eight characters of the opening "[remind:"
        // and chopped(1) the closing bracket.
        const std::optional<TSchedule> back =
            RemindToken::parse(RemindToken::line(schedule).mid(8).chopped(1));
        QVERIFY(back);
        QCOMPARE(*back, schedule);
    }

    void savingAReminderForTheHiddenDayBringsTheStripBack()
    {
        TestEngine t;
        PlannerTalk talk(t);
        talk.save(entry(QStringLiteral("朝会"), QStringLiteral("2026-04-01 10:00")));
        // Clearing the strip stores today's date, and the strip stays hidden while that date
        // stands in the preference.
        talk.strip.ClearButtonPush();
        QCOMPARE(t.engine().preferences().getString(PrefKeys::HideRemind), QStringLiteral("2026-04-01"));
        // Another day's reminder leaves the day hidden.
        talk.save(entry(QStringLiteral("明日"), QStringLiteral("2026-04-02 10:00")));
        QVERIFY(!talk.strip.active());
        talk.save(entry(QStringLiteral("昼会"), QStringLiteral("2026-04-01 13:00")));
        QVERIFY(t.engine().preferences().getString(PrefKeys::HideRemind).isEmpty());
        QVERIFY(talk.strip.active());
        // The two rows are today's entries at 10:00 and 13:00. Clearing only hid the first one,
        // and tomorrow's entry is not listed.
        QCOMPARE(talk.strip.items()->rowCount(), 2);
    }
};

// The class is declared in this source file, so its moc output has to be included below for the
// slots to be found.
QTEST_MAIN(ScheduleRemindersTest)
#include "tst_schedule_reminders.moc"
