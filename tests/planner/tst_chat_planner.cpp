// The chat session's reminders, strip and alarms reach the planner only through what the
// composition root hands in: with the bridge they are planned on the session's own store; without
// it, or before the store is open, nothing is planned and the log says why, once.
#include "app/ServiceWiring.h"
#include "net/chat/ChatPlanner.h"
#include "net/chat/SocketIOManager.h"
#include "net/socketio/SocketIOClient.h"
#include "planner/alarms/IOSForegroundManage.h"
#include "planner/RemindStripHook.h"
#include "planner/RemindToken.h"
#include "planner/ScheduleNotification.h"
#include "platform/Lifecycle.h"
#include "store/DatabaseHelper.h"
#include "tests/planner/ReminderEntry.h"
#include "tests/support/LogWatch.h"
#include "tests/support/TestEngine.h"

#include <QTest>

namespace {

// Stands in for the talk's open reminder strip.
struct CountingStrip final : RemindStripHook
{
    CountingStrip() { open(this); }
    void rebuildStrip() override { ++rebuilt; }
    int rebuilt = 0;
};

// A session whose link tries a closed port; nothing here waits for it.
struct Session
{
    Session()
    {
        new SocketIOClient({.url = QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(closed.port()))}, &chat);
    }
    ClosedPort closed;
    SocketIOManager chat;
};

} // namespace

class ChatPlannerTest : public QObject
{
    Q_OBJECT

private slots:
    void theBridgePlansOnTheSessionsStore()
    {
        TestEngine t(TestEngine::bareAt(QDateTime(QDate(2027, 1, 4), QTime(8, 0))));
        IOSForegroundManage holder;
        CountingStrip strip;
        const std::unique_ptr<ChatPlanner> planner = makeChatPlanner();
        Session session;
        SocketIOManager &chat = session.chat;
        wireChatToPlanner(chat, *planner);
        QCOMPARE(chat.planner(), planner.get());

        // At start the four alarms are made, planned and handed to their holder; the strip is rebuilt.
        chat.start();
        QCOMPARE(holder.alarms.size(), 4);
        QCOMPARE(chat.alarmsCheckDuplicated.size(), 4);
        QCOMPARE(strip.rebuilt, 1);
        // And again on return.
        holder.alarms.clear();
        t.engine().lifecycle().setInBackground(true);
        t.engine().lifecycle().setInBackground(false);
        QCOMPARE(holder.alarms.size(), 4);
        QCOMPARE(strip.rebuilt, 2);

        // The schedule reminders on the session's store: planned, then all cancelled.
        DatabaseHelper &db = *chat.DatabaseHelper;
        QVERIFY(db.InsertSchedule(entryAt(QStringLiteral("歯医者"), QStringLiteral("2027-01-05 10:00"))));
        FakeLocalNotifications &notifications = *t.devices().localNotifications;
        const int reminder = ScheduleNotification::idOf(1);
        chat.sendSchedule();
        QCOMPARE(notifications.pending.value(reminder).due, QDateTime(QDate(2027, 1, 5), QTime(9, 50)));
        chat.clearSchedule();
        QVERIFY(!notifications.pending.contains(reminder));

        // A reminder line reads back the entry as it is stored now, or its own copy once it is gone.
        TSchedule carried = entryAt(QStringLiteral("歯医者"), QStringLiteral("2027-01-05 10:00"));
        carried.event_id = 1;
        TSchedule renamed = carried;
        renamed.event_name = QStringLiteral("歯科検診");
        QVERIFY(db.UpdateSchedule(renamed, 1));
        QCOMPARE(chat.getSchedule(RemindToken::line(carried)).event_name, QStringLiteral("歯科検診"));
        carried.event_id = 99;
        QCOMPARE(chat.getSchedule(RemindToken::line(carried)).event_name, QStringLiteral("歯医者"));
    }

    void withoutAPlannerOrAStoreNothingIsPlanned_data()
    {
        QTest::addColumn<bool>("wired");
        QTest::addColumn<bool>("started");
        QTest::addColumn<QString>("logged");
        QTest::newRow("no planner handed in") << false << true << QStringLiteral("no planner was handed in");
        QTest::newRow("called before the start")
            << true << false << QStringLiteral("the store is not open yet");
    }
    void withoutAPlannerOrAStoreNothingIsPlanned()
    {
        QFETCH(bool, wired);
        QFETCH(bool, started);
        QFETCH(QString, logged);
        TestEngine t(TestEngine::bareAt(QDateTime(QDate(2027, 1, 4), QTime(8, 0))));
        IOSForegroundManage holder;
        CountingStrip strip;
        const std::unique_ptr<ChatPlanner> planner = makeChatPlanner();
        LogWatch log(logged);
        Session session;
        SocketIOManager &chat = session.chat;
        if (wired)
            wireChatToPlanner(chat, *planner);
        if (started) {
            chat.start();
            t.engine().lifecycle().setInBackground(true);
            t.engine().lifecycle().setInBackground(false);
        }

        const TSchedule entry = entryAt(QStringLiteral("歯医者"), QStringLiteral("2027-01-05 10:00"));
        chat.sendSchedule();
        chat.sendNotification(entry);
        chat.clearSchedule();
        chat.initRemindView();
        chat.checkAlarmNotif();
        chat.notifyAlarm(TAlarm());
        chat.ResetAllAlarm(TAlarm());
        QVERIFY(chat.getSchedule(RemindToken::line(entry)).event_name.isEmpty());

        QCOMPARE(log.seen(), 1);
        QVERIFY(holder.alarms.isEmpty());
        QVERIFY(chat.alarmsCheckDuplicated.isEmpty());
        QCOMPARE(strip.rebuilt, 0);
        QVERIFY(t.devices().localNotifications->pending.isEmpty());
    }
};

QTEST_MAIN(ChatPlannerTest)
#include "tst_chat_planner.moc"
