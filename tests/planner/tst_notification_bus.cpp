// A due reminder reaches the desktop: a private session bus, a small notification server of the
// test's own owning org.freedesktop.Notifications, and the app's desktop notification service
// scheduling through the schedule editor on the manual clock.
#include "planner/ScheduleNotification.h"
#include "platform/devices/DesktopLocalNotifications.h"
#include "sound/AppMedia.h"
#include "tests/planner/PlannerTalk.h"

#include <QDBusConnectionInterface>
#include <QDir>
#include <QProcess>
#include <QTest>

namespace {
const QString kService = QStringLiteral("org.freedesktop.Notifications");

// Keeps what it was asked to show, as a desktop's notification server would show it.
class NotificationServer : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    // Filled by aggregate initialisation in Notify, so the order of the fields has to match the
    // order of the values there.
    struct Shown
    {
        QString app, summary, body;
        uint replaces = 0;
        QStringList actions;
        QVariantMap hints;
    };
    QList<Shown> shown;
    QList<uint> closed;

public slots:
    // QtDBus finds the slot by name and parameter types, so the types must stay those of the
    // desktop notification interface even where a value is not used, as with the unnamed icon and
    // timeout.
    uint Notify(const QString &app, uint replaces, const QString &, const QString &summary,
                const QString &body, const QStringList &actions, const QVariantMap &hints, int)
    {
        shown.append({app, summary, body, replaces, actions, hints});
        // A replacement keeps its id; a new notification gets 100 plus the number shown so far,
        // itself included, so the first after a clear is 101. The id is never 0, which in a
        // request means that nothing is replaced.
        return replaces ? replaces : uint(shown.size() + 100);
    }
    void CloseNotification(uint id) { closed.append(id); }
    QStringList GetCapabilities() { return {QStringLiteral("body"), QStringLiteral("sound")}; }
};
} // namespace

// One bus and one server serve all the tests, while the sounds and the app's connection are made
// afresh for each. The manual clock decides when a notification is due, but the calls travel over
// a real bus, so their arrival is awaited in real time with QTRY.
class NotificationBusTest : public QObject
{
    Q_OBJECT

    QProcess m_bus;
    // Read from the daemon's output in initTestCase; every connection of the test, the server's
    // and the app's, goes through it.
    QString m_address;
    NotificationServer m_server;
    // The app's sounds, as the app's notifications play them; made for each test.
    std::unique_ptr<DesktopMusicControl> m_sounds;

    TestEngine::Options options()
    {
        TestEngine::Options o;
        o.withServices = false;
        // The address is copied but the sounds are passed as a bare pointer, so m_sounds must
        // outlive the engine. It does: the engine is a local of the test function, and cleanup()
        // resets the sounds after that has returned.
        o.notifications = [address = m_address, sounds = m_sounds.get()](
                              const QString &folder) -> std::unique_ptr<LocalNotifications> {
            // Connections are kept by name, and connectToBus hands back an existing one of the
            // same name. That is why cleanup() disconnects "app": the next test gets a new
            // connection.
            return std::make_unique<DesktopLocalNotifications>(
                folder, QDBusConnection::connectToBus(address, QStringLiteral("app")), sounds);
        };
        return o;
    }

private slots:
    void initTestCase()
    {
        // Without forking the daemon stays the child of this QProcess, so kill() at the end really
        // stops it. It prints its address to standard output, descriptor 1, where readLine picks
        // it up.
        m_bus.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--session"), QStringLiteral("--nofork"),
                                                    QStringLiteral("--print-address=1")});
        QVERIFY2(m_bus.waitForStarted(5000), "dbus-daemon is not installed (scripts/setup installs it)");
        QVERIFY(m_bus.waitForReadyRead(5000));
        m_address = QString::fromUtf8(m_bus.readLine()).trimmed();
        QVERIFY(!m_address.isEmpty());
        QDBusConnection server = QDBusConnection::connectToBus(m_address, QStringLiteral("server"));
        QVERIFY(server.isConnected());
        // The object is registered before the name is taken, so whoever sees the service on the
        // bus finds it ready to answer. ExportAllSlots is what makes Notify and CloseNotification
        // callable from outside.
        QVERIFY(server.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &m_server,
                                      QDBusConnection::ExportAllSlots));
        QVERIFY(server.registerService(kService));
    }
    void cleanupTestCase()
    {
        QDBusConnection::disconnectFromBus(QStringLiteral("server"));
        m_bus.kill();
        m_bus.waitForFinished(5000);
    }
    void init()
    {
        // The ids come from the length of this list, so clearing it also makes every test start
        // again at 101.
        m_server.shown.clear();
        m_server.closed.clear();
        m_sounds = std::make_unique<DesktopMusicControl>(
            QDir(AppMedia::defaultFolder()).filePath(QStringLiteral("clips")));
    }
    void cleanup()
    {
        m_sounds.reset();
        QDBusConnection::disconnectFromBus(QStringLiteral("app"));
    }

    void dueReminderArrivesWithItsTitle()
    {
        TestEngine t(options());
        PlannerTalk talk(t, false);
        // 09:00 now: the reminder of a 09:30 entry falls at 09:20.
        QVERIFY(talk.save(entry(QStringLiteral("会議"), QStringLiteral("2026-04-01 09:30"),
                                QStringLiteral("10分前"))) > 0);
        // From 09:00 this reaches 09:19:59, one second before the reminder.
        t.advance(20 * 60 - 1);
        // The manual clock does not carry bus traffic. The real wait gives a call sent too early
        // the time to arrive, without which the empty list would prove nothing.
        QTest::qWait(100);
        QVERIFY(m_server.shown.isEmpty());
        t.advance(1);
        QTRY_COMPARE(m_server.shown.size(), 1);
        const NotificationServer::Shown &shown = m_server.shown.first();
        QCOMPARE(shown.summary, QString::fromUtf8("ピルナからメッセ\xe2\x80\x95ジがきてるよ♪"));
        QVERIFY(shown.body.isEmpty());
        QCOMPARE(shown.app, QStringLiteral("ルモーラ"));
        QCOMPARE(shown.replaces, 0u);
        QVERIFY(shown.actions.isEmpty());
        // The default sound is the server's own; the accent goes as a hint servers may take.
        QVERIFY(!shown.hints.contains(QStringLiteral("sound-name")));
        QCOMPARE(shown.hints.value(QStringLiteral("x-lumora-accent-color")).toString(),
                 QStringLiteral("#ff4444"));
    }

    void aShownIdIsReplacedAndClosedOnTheDesktop()
    {
        TestEngine t(options());
        LocalNotifications &notifications = t.engine().localNotifications();
        NotificationContent alarm;
        alarm.title = QStringLiteral("アラーム");
        alarm.text = QStringLiteral("おはよう♪");
        alarm.soundName = QStringLiteral("alarm_03");
        // The delay here is in milliseconds, while advance() takes seconds: 1000 is due after
        // advance(1).
        notifications.scheduleOnce(75, 1000, alarm);
        t.advance(1);
        QTRY_COMPARE(m_server.shown.size(), 1);
        QCOMPARE(m_server.shown.first().body, QStringLiteral("おはよう♪"));

        // The same id once more: the service must have kept the server's 101 for its own 75 and
        // send it as the id to replace. The server answers 101 again, so the cancel below closes
        // 101 and not 102.
        notifications.scheduleOnce(75, 1000, alarm);
        t.advance(1);
        QTRY_COMPARE(m_server.shown.size(), 2);
        QCOMPARE(m_server.shown.at(1).replaces, 101u);

        notifications.cancel(75);
        QTRY_COMPARE(m_server.closed, QList<uint>{101u});
    }

    void theServerSoundsOnlyWhatTheAppDoesNotPlay_data()
    {
        // The columns are fetched by name and type in the test function, so both sides have to
        // change together.
        QTest::addColumn<QString>("soundName");
        QTest::addColumn<bool>("sound");
        QTest::addColumn<bool>("appPlays");
        QTest::addColumn<QVariantMap>("hints");
        const QString quiet = QStringLiteral("suppress-sound");
        QTest::newRow("an alarm voice")
            << QStringLiteral("alarm_03") << true << true << QVariantMap{{quiet, true}};
        QTest::newRow("a sound of the desktop's")
            << QStringLiteral("message-new-instant") << true << false
            << QVariantMap{{QStringLiteral("sound-name"), QStringLiteral("message-new-instant")}};
        // The hints equal those of the first row, since the server is kept quiet in both. Only
        // appPlays tells them apart: there the app sounds the voice itself, here nobody does.
        QTest::newRow("sound off") << QStringLiteral("alarm_03") << false << false
                                   << QVariantMap{{quiet, true}};
    }
    void theServerSoundsOnlyWhatTheAppDoesNotPlay()
    {
        QFETCH(QString, soundName);
        QFETCH(bool, sound);
        QFETCH(bool, appPlays);
        QFETCH(QVariantMap, hints);
        TestEngine t(options());
        NotificationContent alarm;
        alarm.title = QStringLiteral("アラーム");
        alarm.soundName = soundName;
        alarm.sound = sound;
        t.engine().localNotifications().scheduleOnce(75, 1000, alarm);
        t.advance(1);
        QTRY_COMPARE(m_server.shown.size(), 1);
        // The whole map is compared, so a hint too many fails as well as a missing one.
        QCOMPARE(m_server.shown.first().hints, hints);
        QCOMPARE(m_sounds->isPlaying(), appPlays);
    }

    void cancelledWhileOnItsWayItIsClosedStill()
    {
        TestEngine t(options());
        LocalNotifications &notifications = t.engine().localNotifications();
        NotificationContent content;
        content.title = QStringLiteral("予定");
        notifications.scheduleOnce(260, 1000, content);
        // Shown at the second; cancelled before the service can have answered.
        t.advance(1);
        // The service does not yet know the server's id for 260, so it has nothing to close at
        // this point. It has to remember the cancel and send the close once the answer brings 101;
        // otherwise the notification would stay on the desktop.
        notifications.cancel(260);
        QTRY_COMPARE(m_server.shown.size(), 1);
        QTRY_COMPARE(m_server.closed, QList<uint>{101u});
    }
};

QTEST_MAIN(NotificationBusTest)
#include "tst_notification_bus.moc"
