// Alarms: the first run, the next ring of one-shot and repeating alarms, the id blocks with their
// snoozes, the duplicate filter and alarms that passed while the app was closed, on the manual
// clock and the recording notification fake. The labels and the next-ring arithmetic of the
// record itself are in the planner record tests.
#include "net/chat/SocketIOManager.h"
#include "planner/alarms/AlarmPlanner.h"
#include "planner/alarms/IOSForegroundManage.h"
#include "platform/Lifecycle.h"
#include "platform/Preferences.h"
#include "screens/alarm/AlarmDataManager.h"
#include "store/DatabaseHelper.h"
#include "store/PrefKeys.h"
#include "store/RowReaders.h"
#include "tests/planner/AlarmRecords.h"
#include "tests/support/TestEngine.h"

#include <QTest>

using Op = FakeLocalNotifications::Op;

namespace {

// Times below are written as milliseconds, the unit that due times and repeat intervals are
// compared in.
constexpr qint64 kHourMs = 3600 * 1000;
constexpr qint64 kDayMs = 24 * kHourMs;

// The alarm store, the shared holder and the editor of one run.
struct Alarms
{
    // The table must be there before the planner or the editor touches it; the planner then fills
    // it on the first start.
    explicit Alarms(TestEngine &t) : t(t) { db.CreateAlarmsTable(); }
    // The start of the app: the four alarms read and planned.
    void start()
    {
        // The planner lives only for this call. What it planned stays in the store, the
        // notifications and the holder; if it returns no list, the holder becomes empty instead of
        // keeping an older one.
        AlarmPlanner planner(db);
        holder.alarms = planner.checkAlarmNotif().value_or(QList<TAlarm>());
    }
    FakeLocalNotifications &notifications() { return *t.devices().localNotifications; }
    QList<int> pendingIds() { return notifications().pending.keys(); }
    QList<TAlarm> stored()
    {
        QList<TAlarm> rows;
        // The rows are turned round so that index i holds alarm i + 1, the indexing used by the
        // editor and the holder as well.
        for (const ResultRow &row : db.getAlarms().reversed())
            rows.append(readAlarm(row));
        return rows;
    }

    TestEngine &t;
    DatabaseHelper db;
    IOSForegroundManage holder;
    AlarmDataManager editor{db};
};

// Both ends are included: range(75, 95) gives 21 ids.
QList<int> range(int first, int last)
{
    QList<int> ids;
    for (int id = first; id <= last; ++id)
        ids.append(id);
    return ids;
}

} // namespace

// Each test sets the clock, starts an Alarms run, saves through the editor and looks at the
// pending ids. Alarm k starts its ids at 25 * k + 50, so alarm 1 has 75 and alarm 4 has 150. A
// one-shot takes the first id and its snoozes the next two. A weekday takes three ids from 3 * d
// further on, with Sunday as 0, so Monday of alarm 1 is 78. A one-shot and a Sunday therefore
// share the same ids.
class AlarmsTest : public QObject
{
    Q_OBJECT

private slots:
    void firstRunMakesFourAlarmsThatAreOff()
    {
        TestEngine t(TestEngine::bareAt(QDateTime(QDate(2027, 1, 4), QTime(8, 0))));
        Alarms alarms(t);
        alarms.start();
        const QList<TAlarm> stored = alarms.stored();
        QCOMPARE(stored.size(), 4);
        QCOMPARE(alarms.holder.alarms, stored);
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(stored[i].alarm_id, i + 1);
            // A fresh alarm holds a moment long past. It stays harmless because the alarm is off,
            // which is also why nothing is pending below.
            QCOMPARE(stored[i].alarm_time, QStringLiteral("1900-01-01 0:00"));
            QVERIFY(!stored[i].is_enable);
            QCOMPARE(stored[i].voice, 0);
            QVERIFY(!stored[i].is_sneeze);
            QCOMPARE(stored[i].getTimeText(), QStringLiteral("0:00"));
        }
        QVERIFY(alarms.pendingIds().isEmpty());
        // A second start reads them back and adds none.
        alarms.start();
        QCOMPARE(alarms.stored().size(), 4);
    }

    void theChatSessionPlansTheAlarmsAtStartAndOnReturn()
    {
        // Default options, unlike bareAt in the other tests, bring up the services, so the holder
        // is the engine's own and is reached through Instance().
        TestEngine::Options withServices;
        withServices.start = QDateTime(QDate(2027, 1, 4), QTime(8, 0));
        TestEngine t(withServices);
        IOSForegroundManage *holder = IOSForegroundManage::Instance();
        QVERIFY(holder);
        // Its link tries the engine's closed port; the alarms do not wait for it.
        t.services().chat().start();
        QCOMPARE(holder->alarms.size(), 4);
        QCOMPARE(SocketIOManager::Instance()->alarmsCheckDuplicated.size(), 4);

        AlarmDataManager editor;
        editor.init();
        // At Monday 08:00 the 9:00 alarm still rings today, on 75 with snoozes 76 and 77. The
        // second repeats Monday to Friday without snooze, so it takes every third id from 103 to
        // 115.
        editor.setAlarm(alarmAt(1, "9:00", QString(), true), 0);
        editor.setAlarm(alarmAt(2, "7:30", QStringLiteral("月 火 水 木 金 ")), 1);
        QCOMPARE(holder->alarms[0].alarm_time, QStringLiteral("2027-01-04 9:00"));
        FakeLocalNotifications &notifications = *t.devices().localNotifications;
        QCOMPARE(notifications.pending.keys(), (QList<int>{75, 76, 77, 103, 106, 109, 112, 115}));

        t.engine().lifecycle().setInBackground(true);
        // The clock jumps between the two lifecycle changes, so the return itself has to notice
        // that 9:00 on Monday has passed. The weekly alarm has missed Tuesday 7:30 as well, which
        // makes Wednesday its next ring, on id 100 + 3 * 3 = 109.
        t.clock().setLocalNow(QDateTime(QDate(2027, 1, 5), QTime(10, 0)));
        t.engine().lifecycle().setInBackground(false);
        QVERIFY(!holder->alarms[0].is_enable);
        QCOMPARE(holder->alarms[1].alarm_time, QStringLiteral("2027-01-06 7:30"));
        QCOMPARE(notifications.pending.keys(), (QList<int>{103, 106, 109, 112, 115}));
        QCOMPARE(notifications.pending[109].due, QDateTime(QDate(2027, 1, 6), QTime(7, 30)));
        // The editor was open all along, so its current alarm has to follow the switched-off
        // record and not keep the copy it saved.
        QCOMPARE(editor.getCurrentAlarm(), holder->alarms[0]);
    }

    void savingSchedulesTheNextRing_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<TAlarm>("saved");
        QTest::addColumn<QString>("storedTime");
        QTest::addColumn<QList<int>>("ids");
        QTest::addColumn<QList<qint64>>("delays");
        QTest::addColumn<qint64>("interval");
        // 2027-01-04 is a Monday.
        const QDateTime mondayEight(QDate(2027, 1, 4), QTime(8, 0));
        // 7:00 is already past at 08:00, so the ring moves to tomorrow, 23 hours away. An interval
        // of 0 marks a notification that does not repeat.
        QTest::newRow("one-shot at 08:00 for 7:00")
            << mondayEight << alarmAt(1, "7:00") << "2027-01-05 7:00" << QList<int>{75}
            << QList<qint64>{23 * kHourMs} << qint64(0);
        QTest::newRow("one-shot later today")
            << mondayEight << alarmAt(2, "9:15") << "2027-01-04 9:15" << QList<int>{100}
            << QList<qint64>{75 * 60 * 1000} << qint64(0);
        // The snoozes follow the ring by 9 and 18 minutes, 540000 and 1080000 ms, on the next two
        // ids.
        QTest::newRow("one-shot with snooze")
            << mondayEight << alarmAt(3, "9:00", QString(), true) << "2027-01-04 9:00"
            << QList<int>{125, 126, 127} << QList<qint64>{kHourMs, kHourMs + 540000, kHourMs + 1080000}
            << qint64(0);
        // Today's weekday matches but its time passed half an hour ago, so the first ring is a
        // full week away less 30 minutes.
        QTest::newRow("Monday at 07:30 for 7:00")
            << QDateTime(QDate(2027, 1, 4), QTime(7, 30)) << alarmAt(1, "7:00", "月 ") << "2027-01-11 7:00"
            << QList<int>{78} << QList<qint64>{7 * kDayMs - 30 * 60 * 1000} << LocalNotifications::kWeekMs;
        // The ids ascend, so Sunday (150) comes before Saturday (150 + 3 * 6 = 168) although it
        // rings a day later. The stored time is the nearest of the two, Saturday the 9th.
        QTest::newRow("Saturday and Sunday from Monday")
            << mondayEight << alarmAt(4, "10:00", "日 土 ") << "2027-01-09 10:00" << QList<int>{150, 168}
            << QList<qint64>{6 * kDayMs + 2 * kHourMs, 5 * kDayMs + 2 * kHourMs}
            << LocalNotifications::kWeekMs;
    }
    void savingSchedulesTheNextRing()
    {
        QFETCH(QDateTime, now);
        QFETCH(TAlarm, saved);
        QFETCH(QString, storedTime);
        QFETCH(QList<int>, ids);
        QFETCH(QList<qint64>, delays);
        QFETCH(qint64, interval);
        TestEngine t(TestEngine::bareAt(now));
        Alarms alarms(t);
        alarms.start();
        // The second argument is the position in the list, one below the alarm's id.
        alarms.editor.setAlarm(saved, saved.alarm_id - 1);

        QCOMPARE(alarms.stored()[saved.alarm_id - 1].alarm_time, storedTime);
        QCOMPARE(alarms.holder.alarms[saved.alarm_id - 1].alarm_time, storedTime);
        QCOMPARE(alarms.pendingIds(), ids);
        for (int i = 0; i < ids.size(); ++i) {
            const auto &pending = alarms.notifications().pending[ids[i]];
            QCOMPARE(pending.due, now.addMSecs(delays[i]));
            QCOMPARE(pending.intervalMs, interval);
            QCOMPARE(pending.content.title, QStringLiteral("アラーム"));
            QCOMPARE(pending.content.text, TAlarm::voiceNames[saved.voice]);
            QCOMPARE(pending.content.soundName, QStringLiteral("alarm_01"));
            QCOMPARE(pending.content.accent, QColor(246, 190, 207, 255));
            QCOMPARE(pending.content.channel, QStringLiteral("default"));
        }
    }

    // Each weekday needs its own weekly notification, and each snooze another, so five days with
    // two snoozes make 5 * 3 = 15.
    void weekdaysWithSnoozeAreFifteenWeeklyNotifications()
    {
        const QDateTime now(QDate(2027, 1, 3), QTime(12, 0)); // a Sunday
        TestEngine t(TestEngine::bareAt(now));
        Alarms alarms(t);
        alarms.start();
        alarms.editor.setAlarm(alarmAt(2, "6:45", "月 火 水 木 金 ", true, 4), 1);
        QList<int> expected;
        for (int d = 1; d <= 5; ++d)
            expected << 100 + 3 * d << 101 + 3 * d << 102 + 3 * d;
        QCOMPARE(alarms.pendingIds(), expected);
        // Exactly 15 calls also shows that one save plans each id once.
        QCOMPARE(alarms.notifications().callsOf(Op::Repeating).size(), 15);
        for (int d = 1; d <= 5; ++d) {
            const QDateTime ring(now.date().addDays(d), QTime(6, 45));
            QCOMPARE(alarms.notifications().pending[100 + 3 * d].due, ring);
            QCOMPARE(alarms.notifications().pending[101 + 3 * d].due, ring.addSecs(9 * 60));
            QCOMPARE(alarms.notifications().pending[102 + 3 * d].due, ring.addSecs(18 * 60));
        }
        // The last argument of alarmAt, 4, gives alarm_05, while the records that leave it out
        // give alarm_01.
        QCOMPARE(alarms.notifications().pending[103].content.soundName, QStringLiteral("alarm_05"));
    }

    void theSameMomentRingsOnceThroughTheLowerAlarm()
    {
        const QDateTime now(QDate(2027, 1, 4), QTime(8, 0));
        TestEngine t(TestEngine::bareAt(now));
        Alarms alarms(t);
        alarms.start();
        alarms.editor.setAlarm(alarmAt(1, "7:00"), 0);
        alarms.editor.setAlarm(alarmAt(3, "7:00"), 2);
        // Alarm 3 would ring on 125 at the very moment alarm 1 does, so it gets no notification at
        // all.
        QCOMPARE(alarms.pendingIds(), QList<int>{75});
        alarms.start();
        QCOMPARE(alarms.pendingIds(), QList<int>{75});
        // Alarms 2 and 4 are off and share the first-run time, yet both stay in the list. The
        // enabled duplicate is the one missing, which leaves three of four.
        QCOMPARE(alarms.editor.alarmsCheckDuplicated.size(), 3);
    }

    // Leaving a duplicate out of planning is not enough: the ids it held from an earlier save have
    // to be cancelled too.
    void aDroppedDuplicateLeavesNoEarlierRing()
    {
        TestEngine t(TestEngine::bareAt(QDateTime(QDate(2027, 1, 4), QTime(8, 0))));
        Alarms alarms(t);
        alarms.start();
        alarms.editor.setAlarm(alarmAt(1, "7:00"), 0);
        alarms.editor.setAlarm(alarmAt(2, "9:00"), 1);
        QCOMPARE(alarms.pendingIds(), (QList<int>{75, 100}));
        // Alarm 2 moved onto alarm 1's moment: its 9:00 ring must go.
        alarms.editor.setAlarm(alarmAt(2, "7:00"), 1);
        QCOMPARE(alarms.pendingIds(), QList<int>{75});
    }

    void anAlarmThatIsOffDoesNotHideOneThatIsOn()
    {
        TestEngine t(TestEngine::bareAt(QDateTime(QDate(2027, 1, 4), QTime(8, 0))));
        Alarms alarms(t);
        alarms.start();
        alarms.editor.setAlarm(alarmAt(1, "7:00"), 0);
        // A copy of the planned record keeps its date, so the switched-off alarm still holds the
        // moment that alarm 2 is about to take.
        TAlarm off = alarms.holder.alarms[0];
        off.is_enable = false;
        alarms.editor.setAlarm(off, 0);
        alarms.editor.setAlarm(alarmAt(2, "7:00"), 1);
        // Equal stored times prove that the two really collide; otherwise the next check would
        // pass without testing the filter.
        QCOMPARE(alarms.stored()[0].alarm_time, alarms.stored()[1].alarm_time);
        QCOMPARE(alarms.pendingIds(), QList<int>{100});
        alarms.start();
        QCOMPARE(alarms.pendingIds(), QList<int>{100});
    }

    void aOneShotThatPassedWhileClosedIsOff()
    {
        TestEngine t(TestEngine::bareAt(QDateTime(QDate(2027, 1, 4), QTime(8, 0))));
        {
            Alarms alarms(t);
            alarms.start();
            alarms.editor.setAlarm(alarmAt(1, "9:00", QString(), true), 0);
            QCOMPARE(alarms.pendingIds(), (QList<int>{75, 76, 77}));
        }
        // Closed over the ring; back the next day.
        t.clock().setLocalNow(QDateTime(QDate(2027, 1, 5), QTime(10, 0)));
        Alarms alarms(t);
        alarms.start();
        QVERIFY(!alarms.holder.alarms[0].is_enable);
        // The planner switches a passed one-shot off in the list it returns but does not write
        // that to the store, so the row still reads as enabled.
        QVERIFY(alarms.stored()[0].is_enable);
        QVERIFY(alarms.pendingIds().isEmpty());
        // The last snooze has to be cancelled along with the ring, not just the first id of the
        // block.
        QVERIFY(t.devices().localNotifications->cancelledIds().contains(77));
    }

    void aOneShotThatRangIsNotArmedAgainByAnotherSave()
    {
        TestEngine t(TestEngine::bareAt(QDateTime(QDate(2027, 1, 4), QTime(8, 0))));
        Alarms alarms(t);
        alarms.start();
        alarms.editor.setAlarm(alarmAt(1, "9:00"), 0);
        t.clock().setLocalNow(QDateTime(QDate(2027, 1, 4), QTime(9, 30)));
        // Saving one alarm plans all four again. A 7:00 saved at 08:00 moves to tomorrow, but
        // alarm 1 was saved before its 9:00 and has rung, so this pass has to switch it off and
        // not move it to the next day.
        alarms.editor.setAlarm(alarmAt(2, "21:00"), 1);
        QVERIFY(!alarms.holder.alarms[0].is_enable);
        QCOMPARE(alarms.pendingIds(), QList<int>{100});
    }

    void switchingTheSnoozeOffCancelsItsTwoIds()
    {
        TestEngine t(TestEngine::bareAt(QDateTime(QDate(2027, 1, 4), QTime(8, 0))));
        Alarms alarms(t);
        alarms.start();
        alarms.editor.setAlarm(alarmAt(4, "7:00", QString(), true), 3);
        QCOMPARE(alarms.pendingIds(), (QList<int>{150, 151, 152}));
        // The same ring without snooze writes only id 150, so 151 and 152 would stay pending if
        // the save did not cancel them explicitly.
        alarms.editor.setAlarm(alarmAt(4, "7:00", QString(), false), 3);
        QCOMPARE(alarms.pendingIds(), QList<int>{150});
        QVERIFY(alarms.notifications().cancelledIds().contains(151));
        QVERIFY(alarms.notifications().cancelledIds().contains(152));
    }

    void switchedOffAlarmsAndSettingsScheduleNothing()
    {
        TestEngine t(TestEngine::bareAt(QDateTime(QDate(2027, 1, 4), QTime(8, 0))));
        Alarms alarms(t);
        alarms.start();
        alarms.editor.setAlarm(alarmAt(1, "7:00", "月 火 "), 0);
        QCOMPARE(alarms.pendingIds(), (QList<int>{78, 81}));
        TAlarm off = alarms.holder.alarms[0];
        off.is_enable = false;
        alarms.editor.setAlarm(off, 0);
        QVERIFY(alarms.pendingIds().isEmpty());

        // With the setting at 0 neither a save nor a start may plan. The first alarm was weekly,
        // so a one-shot call in the record could only have come from alarm 2.
        t.engine().preferences().setInt(PrefKeys::NotifSetting, 0);
        alarms.editor.setAlarm(alarmAt(2, "7:00"), 1);
        alarms.start();
        QVERIFY(alarms.pendingIds().isEmpty());
        QVERIFY(alarms.notifications().callsOf(Op::Once).isEmpty());
    }

    void nextRingSeconds_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<TAlarm>("alarmToRing");
        QTest::addColumn<int>("nextAlarm");
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("nextWeekday");
        const QDateTime mondaySeven(QDate(2027, 1, 4), QTime(7, 0));
        // In its own minute the next ring is a whole week off, 604800 seconds, since this one is
        // just ringing, but the weekday distance is 0. One second later both are 604799. Day 1 is
        // Monday.
        QTest::newRow("weekly, its own minute")
            << mondaySeven << alarmAt(1, "7:00", "月 ") << 7 * 86400 << 1 << 0;
        QTest::newRow("weekly, a second after")
            << mondaySeven.addSecs(1) << alarmAt(1, "7:00", "月 ") << 7 * 86400 - 1 << 1 << 7 * 86400 - 1;
    }
    void nextRingSeconds()
    {
        QFETCH(QDateTime, now);
        QFETCH(TAlarm, alarmToRing);
        QFETCH(int, nextAlarm);
        QFETCH(int, day);
        QFETCH(int, nextWeekday);
        // The record's methods take no time argument, so the engine is what gives them the row's
        // moment.
        TestEngine t(TestEngine::bareAt(now));
        QCOMPARE(alarmToRing.GetNextAlarm(), nextAlarm);
        QCOMPARE(alarmToRing.GetNextWeekdayAlarm(day), nextWeekday);
    }

    void everyBlockStaysInsideItsIds()
    {
        TestEngine t(TestEngine::bareAt(QDateTime(QDate(2027, 1, 3), QTime(12, 0))));
        Alarms alarms(t);
        alarms.start();
        const QString everyDay = QStringLiteral("日 月 火 水 木 金 土 ");
        for (int k = 1; k <= 4; ++k)
            alarms.editor.setAlarm(alarmAt(k, QStringLiteral("%1:00").arg(5 + k), everyDay, true, k), k - 1);
        for (int k = 1; k <= 4; ++k) {
            QList<int> block;
            for (int id : alarms.pendingIds()) {
                // Seven days of three ids fill 21 places, 75 to 95 for alarm 1, and the next block
                // starts at 100. An id outside its block would be skipped here but would break the
                // total of 4 * 21 = 84 below.
                if (id >= 25 * k + 50 && id <= 25 * k + 70)
                    block.append(id);
            }
            QCOMPARE(block, range(25 * k + 50, 25 * k + 70));
        }
        QCOMPARE(alarms.pendingIds().size(), 84);
    }
};

QTEST_MAIN(AlarmsTest)
#include "tst_alarms.moc"
