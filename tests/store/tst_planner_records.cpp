/*
 * Checks the values that schedule, alarm and memo records work out from their text and number
 * fields, with no engine or window. Qt Test calls a _data slot first to fill a table, then runs
 * the slot of the same name once per row, which fetches the columns by name and sets them on a
 * fresh record. No row therefore depends on another. Where a result depends on the present moment,
 * the test passes that moment in, so the expected seconds stay fixed.
 */
#include "platform/json/JsonMapper.h"
#include "store/TAlarm.h"
#include "store/TMemo.h"
#include "store/TSchedule.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

// Qt Test runs each private slot as a test of its own, except a _data partner or one of its
// reserved names such as init(), so a new slot needs no registration.
class PlannerRecordsTest : public QObject
{
    Q_OBJECT

private slots:
    void notifyTime_data()
    {
        // Column names and types are matched at run time, so each must agree with the QFETCH that
        // reads it.
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QDateTime>("expected");

        const QDateTime nine(QDate(2024, 6, 10), QTime(9, 0));
        QTest::newRow("10 minutes") << "2024-06-10 09:00"
                                    << "10分前" << nine.addSecs(-600);
        QTest::newRow("1 hour") << "2024-06-10 09:00"
                                << "1時間前" << QDateTime(QDate(2024, 6, 10), QTime(8, 0));
        QTest::newRow("2 hours") << "2024-06-10 09:00"
                                 << "2時間前" << QDateTime(QDate(2024, 6, 10), QTime(7, 0));
        // An all-day entry starts at 0:00, so one day back is midnight of the 9th.
        QTest::newRow("1 day, all day") << "2024-06-10 00:00"
                                        << "1日前" << QDateTime(QDate(2024, 6, 9), QTime(0, 0));
        QTest::newRow("1 week") << "2024-06-10 09:00"
                                << "1週間前" << QDateTime(QDate(2024, 6, 3), QTime(9, 0));
        // This label names no lead time, so the reminder falls on the start itself; an empty label
        // does the same.
        QTest::newRow("placeholder") << "2024-06-10 09:00"
                                     << "通知を送信" << nine;
        QTest::newRow("empty") << "2024-06-10 09:00"
                               << "" << nine;
        // 2024 is a leap year: seven days back from 2 March passes 29 February and lands on the
        // 24th, with the time of day kept.
        QTest::newRow("1 week across a month") << "2024-03-02 09:30"
                                               << "1週間前" << QDateTime(QDate(2024, 2, 24), QTime(9, 30));
    }
    void notifyTime()
    {
        QFETCH(QString, start);
        QFETCH(QString, label);
        QFETCH(QDateTime, expected);

        TSchedule s;
        s.start_time = start;
        s.remind_Time = label;
        QCOMPARE(s.getNotifyTime(), expected);
    }

    void endTime_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QDateTime>("expected");

        QTest::newRow("given end") << "2024-05-01 22:00"
                                   << "2024-05-03 09:00" << QDateTime(QDate(2024, 5, 3), QTime(9, 0));
        // An empty end means the midnight that closes the start day, not a fixed length: a 22:00
        // start ends two hours later.
        QTest::newRow("no end: next midnight") << "2024-05-01 22:00"
                                               << "" << QDateTime(QDate(2024, 5, 2), QTime(0, 0));
        QTest::newRow("no end on the last day of the year")
            << "2024-12-31 08:00"
            << "" << QDateTime(QDate(2025, 1, 1), QTime(0, 0));
    }
    void endTime()
    {
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QDateTime, expected);

        TSchedule s;
        s.start_time = start;
        s.end_time = end;
        QCOMPARE(s.getEndTime(), expected);
    }

    // A delivered reminder travels as the record's JSON: the ten fields in order, the id a
    // number, the flags booleans, texts escaped and read back unchanged.
    void reminderJsonKeepsFieldOrderAndText()
    {
        TSchedule s;
        s.event_id = 12;
        // Quotes, a backslash and a character outside the basic plane, with the line break in the
        // memo below, are what the writer must escape or carry through whole.
        s.event_name = QStringLiteral("Tom's \"party\" \\ 🎉");
        s.memo = QStringLiteral("line1\nline2");
        s.start_time = QStringLiteral("2024-06-10 09:00");
        s.isRemind = true;
        s.isHeader = true;
        s.remind_Time = QStringLiteral("1時間前");
        s.event_seal = QStringLiteral("birthday");

        const QByteArray json = JsonMapper::toJson(s);
        QVERIFY(json.startsWith(R"({"event_id":12,"event_name":)"));
        QVERIFY(json.endsWith(R"("remind_Time":"1時間前","event_seal":"birthday"})"));
        const QJsonObject object = QJsonDocument::fromJson(json).object();
        QCOMPARE(object.keys().size(), 10);
        QVERIFY(object.value("isRemind").isBool());

        TSchedule back;
        QVERIFY(JsonMapper::fromJson(json, back));
        QCOMPARE(back, s);
        QCOMPARE(s.Clone(), s);
    }

    // The stored repeat text is a run of weekday characters, each followed by a space, the last
    // one included.
    void repeatText_data()
    {
        QTest::addColumn<QString>("repeat");
        QTest::addColumn<QString>("label");

        QTest::newRow("every day") << "日 月 火 水 木 金 土 "
                                   << "毎日";
        QTest::newRow("weekdays") << "月 火 水 木 金 "
                                  << "平日";
        QTest::newRow("weekend") << "日 土 "
                                 << "週末";
        QTest::newRow("none") << ""
                              << "しない";
        // A single day gets the full 曜日 form, while several days that make no named group are the
        // stored text behind "毎 ", trailing space and all.
        QTest::newRow("one day") << "水 "
                                 << "毎水曜日";
        QTest::newRow("three days") << "月 水 金 "
                                    << "毎 月 水 金 ";
    }
    void repeatText()
    {
        QFETCH(QString, repeat);
        QFETCH(QString, label);

        TAlarm alarm;
        alarm.repeat = repeat;
        QCOMPARE(alarm.getRepeatText(), label);
    }

    void timeAndRepeatDays()
    {
        // An alarm with no field set must still give a valid time, midnight.
        TAlarm alarm;
        QCOMPARE(alarm.getTimeText(), QStringLiteral("0:00"));
        QCOMPARE(alarm.GetTime(), QTime(0, 0));

        // The hour is stored without a leading zero, and the 17:45 case below checks that two
        // digits are read by the same path.
        alarm.alarm_time = QStringLiteral("2024-06-03 7:05");
        alarm.repeat = QStringLiteral("日 水 土 ");
        QCOMPARE(alarm.getTimeText(), QStringLiteral("7:05"));
        QCOMPARE(alarm.GetTime(), QTime(7, 5));
        QCOMPARE(alarm.getAlarmTime(), QDateTime(QDate(2024, 6, 3), QTime(7, 5)));
        // The flags run from Sunday at index 0 to Saturday at index 6, so 日 水 土 sets 0, 3 and 6.
        QCOMPARE(alarm.getRepeat(), (std::array<bool, 7>{true, false, false, true, false, false, true}));

        alarm.alarm_time = QStringLiteral("2024-06-03 17:45");
        QCOMPARE(alarm.GetTime(), QTime(17, 45));

        alarm.voice = 3;
        QCOMPARE(alarm.getVoiceText(), TAlarm::voiceNames[3]);
        // The first voice name must contain an ideographic space (U+3000); an ordinary space would
        // fail here.
        QVERIFY(TAlarm::voiceNames[0].contains(QChar(0x3000)));
    }

    // Blocks start 25 apart, at 50 + 25 * id. Alarm 1 runs from 75 to 95 and alarm 2 starts at
    // 100, so neighbouring alarms never share an id.
    void notificationIdBlocks_data()
    {
        QTest::addColumn<int>("alarmId");
        QTest::addColumn<int>("first");
        QTest::newRow("alarm 1") << 1 << 75;
        QTest::newRow("alarm 2") << 2 << 100;
        QTest::newRow("alarm 3") << 3 << 125;
        QTest::newRow("alarm 4") << 4 << 150;
    }
    void notificationIdBlocks()
    {
        QFETCH(int, alarmId);
        QFETCH(int, first);

        TAlarm alarm;
        alarm.alarm_id = alarmId;
        // Seven weekdays with three ids each make the 21. An id sits at 3 * weekday + ring, so for
        // alarm 1 the index 3 * 5 + 2 = 17 gives 92.
        const QList<int> ids = alarm.GetAlarmNotif();
        QCOMPARE(ids.size(), 21);
        QCOMPARE(ids.first(), first);
        QCOMPARE(ids.last(), first + 20);
        // Weekday 5 (Friday), second snooze.
        QCOMPARE(ids.at(3 * 5 + 2), first + 17);
    }

    void nextRing_data()
    {
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("repeat");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<int>("seconds");

        // 2024-06-03 is a Monday.
        const QDateTime mondayEight(QDate(2024, 6, 3), QTime(8, 0));
        QTest::newRow("one-shot set for tomorrow 7:00") << "2024-06-04 7:00"
                                                        << "" << mondayEight << 23 * 3600;
        // Without repeat days the stored date counts, and a passed alarm gives a negative number
        // instead of moving on to the next day.
        QTest::newRow("one-shot already past") << "2024-06-03 7:00"
                                               << "" << mondayEight << -3600;
        // With repeat days only the time of day matters and the 1900 date is ignored: from 8:00 to
        // 9:30 is 5400 seconds.
        QTest::newRow("every day, later today") << "1900-01-01 9:30"
                                                << "日 月 火 水 木 金 土 " << mondayEight << 5400;
        QTest::newRow("every day, passed today") << "1900-01-01 7:00"
                                                 << "日 月 火 水 木 金 土 " << mondayEight << 23 * 3600;
        // Today is the only repeat day and its time went by 30 minutes ago, so the wait is a full
        // week less 1800 seconds, 603000.
        QTest::newRow("Mondays, passed today: next week")
            << "1900-01-01 7:00"
            << "月 " << QDateTime(QDate(2024, 6, 3), QTime(7, 30)) << 7 * 86400 - 1800;
        // The nearer of the two days wins: Saturday 10:00 is five days and two hours after Monday
        // 8:00.
        QTest::newRow("weekend from a Monday") << "1900-01-01 10:00"
                                               << "日 土 " << mondayEight << 5 * 86400 + 7200;
        // Text that is not empty but names no weekday is not a one-shot, which would count from
        // 1900; it rings at the next 7:00, 23 hours on.
        QTest::newRow("repeat text without a weekday") << "1900-01-01 7:00"
                                                       << "x " << mondayEight << 23 * 3600;
    }
    void nextRing()
    {
        QFETCH(QString, time);
        QFETCH(QString, repeat);
        QFETCH(QDateTime, now);
        QFETCH(int, seconds);

        TAlarm alarm;
        alarm.alarm_time = time;
        alarm.repeat = repeat;
        QCOMPARE(alarm.GetNextAlarm(now), seconds);
    }

    void nextWeekdayRing_data()
    {
        // Days are numbered from Sunday as 0 to Saturday as 6, and the alarm in the test is set
        // for 7:00.
        QTest::addColumn<int>("day");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<int>("seconds");

        const QDateTime mondayHalfPastSeven(QDate(2024, 6, 3), QTime(7, 30));
        QTest::newRow("today's time passed: a week on") << 1 << mondayHalfPastSeven << 7 * 86400 - 1800;
        QTest::newRow("today, still ahead") << 1 << QDateTime(QDate(2024, 6, 3), QTime(6, 0)) << 3600;
        QTest::newRow("tomorrow") << 2 << mondayHalfPastSeven << 86400 - 1800;
        // Sunday has a lower number than Monday but lies ahead, six days on, so the difference
        // must wrap instead of going negative.
        QTest::newRow("Sunday") << 0 << mondayHalfPastSeven << 6 * 86400 - 1800;
        QTest::newRow("Saturday") << 6 << mondayHalfPastSeven << 5 * 86400 - 1800;
    }
    void nextWeekdayRing()
    {
        QFETCH(int, day);
        QFETCH(QDateTime, now);
        QFETCH(int, seconds);

        TAlarm alarm;
        alarm.alarm_time = QStringLiteral("2024-06-03 7:00");
        alarm.repeat = QStringLiteral("日 月 火 水 木 金 土 ");
        QCOMPARE(alarm.GetNextWeekdayAlarm(day, now), seconds);
    }

    // Each row changes one field of a copy and says whether Compare still calls the two memos the
    // same. The id and both timestamps are ignored; title, content, password and background count.
    void memoCompare_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("same");

        QTest::newRow("id") << "memo_id" << true;
        QTest::newRow("created") << "created_time" << true;
        QTest::newRow("updated") << "updated_time" << true;
        QTest::newRow("title") << "title" << false;
        QTest::newRow("content") << "content" << false;
        QTest::newRow("password") << "password" << false;
        QTest::newRow("background") << "background_id" << false;
    }
    void memoCompare()
    {
        QFETCH(QString, field);
        QFETCH(bool, same);

        TMemo a;
        a.memo_id = 1;
        a.title = QStringLiteral("t");
        a.content = QStringLiteral("c");
        a.password = QStringLiteral("1234");
        a.background_id = 3;
        a.created_time = a.updated_time = QStringLiteral("2024-06-01 12:00:00");

        // The untouched copy must compare equal first, so that a later difference can only come
        // from the changed field.
        TMemo b = a.Clone();
        QVERIFY(TMemo::Compare(a, b));
        // The field is reached by its property name, so a misspelt or unregistered one gives an
        // invalid property and the write below fails the test.
        const QMetaProperty property =
            TMemo::staticMetaObject.property(TMemo::staticMetaObject.indexOfProperty(qPrintable(field)));
        // 99 and "other" differ from every value set above, so the write is a real change.
        const QVariant changed =
            property.metaType().id() == QMetaType::Int ? QVariant(99) : QVariant(QStringLiteral("other"));
        QVERIFY(property.writeOnGadget(&b, changed));
        QCOMPARE(TMemo::Compare(a, b), same);
    }
};

QTEST_GUILESS_MAIN(PlannerRecordsTest)
#include "tst_planner_records.moc"
