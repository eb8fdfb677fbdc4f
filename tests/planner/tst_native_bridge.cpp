// The two long-lived objects of the device bridge: the push and notification callbacks with
// their log lines, and the alarm voice played in the front with its stop button.
#include "planner/alarms/IOSForegroundManage.h"
#include "planner/NativeReciver.h"
#include "platform/config/AppConfig.h"
#include "sound/AppMedia.h"
#include "sound/AudioSource.h"
#include "tests/support/TestEngine.h"

#include <QQuickItem>
#include <QTest>

namespace {
// The info lines written while it lives.
class LogLines
{
public:
    // A Qt message handler is a plain function pointer with no room for an object, so the static
    // s_lines tells it where to append. That allows one LogLines at a time: a second one would
    // take over the pointer, and its end would leave the first without any.
    LogLines()
    {
        s_lines = &m_lines;
        m_previous = qInstallMessageHandler(&LogLines::handle);
    }
    // Gives the earlier handler back first, so no new message is sent here once the list is gone.
    ~LogLines()
    {
        qInstallMessageHandler(m_previous);
        s_lines = nullptr;
    }
    const QStringList &lines() const { return m_lines; }

private:
    // Takes info messages alone. Other types are dropped and nothing is passed on to the previous
    // handler, so warnings and debug output stay silent while a LogLines lives.
    static void handle(QtMsgType type, const QMessageLogContext &, const QString &text)
    {
        if (type == QtInfoMsg && s_lines)
            s_lines->append(text);
    }
    QStringList m_lines;
    QtMessageHandler m_previous = nullptr;
    static inline QStringList *s_lines = nullptr;
};

// An engine without the app's services, so that a test can make the receiver or the alarm holder
// itself and find its own object behind Instance().
TestEngine::Options bare()
{
    TestEngine::Options options;
    options.withServices = false;
    return options;
}
} // namespace

// Each test builds its own engine and drives the bridge objects from both ends: it calls their
// methods as the app would, and emits the fake device's signals or moves the manual clock as the
// platform would.
class NativeBridgeTest : public QObject
{
    Q_OBJECT

private slots:
    void receiverRegistersAsksAndLogsWhatComesBack()
    {
        TestEngine t(bare());
        AppConfig debug(ServerConfig{}, true);
        FakePushService &push = *t.devices().pushService;
        // Collecting begins before the receiver exists, so the exact list compared at the end also
        // proves that start() writes no info line of its own.
        LogLines log;
        NativeReciver receiver;
        receiver.start();
        QCOMPARE(push.registrations, 1);
        QCOMPARE(push.launchIdRequests, 1);
        QCOMPARE(push.advertisingIdRequests, 1);
        QVERIFY(NativeReciver::HasInstance());

        emit push.launchNotificationId(QStringLiteral("251"));
        emit push.messageReceived({{QStringLiteral("title"), QStringLiteral("お知らせ")}});
        // The token is logged as a marker line and then its first eight characters with an
        // ellipsis, here 01234567…, so the whole token never stands in the log.
        emit push.tokenReceived(QStringLiteral("0123456789abcdef"));
        emit push.advertisingIdLoaded(true, QStringLiteral("ad-1"));
        // Asked once: a later answer is not listened to.
        emit push.advertisingIdLoaded(false, QString());
        QCOMPARE(log.lines(), (QStringList{
                                  QStringLiteral("OnNotificationIdLoaded notificationid: 251"),
                                  QStringLiteral("OnMessageLoaded msg: {\"title\":\"お知らせ\"}"),
                                  QStringLiteral("OnTokenReceived"),
                                  QStringLiteral("01234567…"),
                                  QStringLiteral("Succeeded!! Advertising Id: ad-1"),
                              }));
    }

    void receiverSchedulesAndCancelsLocalNotifications()
    {
        TestEngine t(bare());
        NativeReciver made;
        made.start();
        NativeReciver *receiver = NativeReciver::Instance();
        QVERIFY(receiver);
        FakeLocalNotifications &notifications = *t.devices().localNotifications;
        // The delay is in seconds and counts from the clock's current local time, so the due
        // moment is now plus 90. Looking it up with value() yields an empty entry when nothing was
        // scheduled, and the comparison fails cleanly.
        receiver->RegistLocalNotification(21, QStringLiteral("おはよう"), QStringLiteral("今日もがんばろう"),
                                          90);
        QCOMPARE(notifications.pending.value(21).due, t.clock().localNow().addSecs(90));
        QCOMPARE(notifications.pending.value(21).content.text, QStringLiteral("今日もがんばろう"));
        receiver->CancelLocalNotificationById(21);
        // Id 22 was never scheduled; cancelling an unknown id must do nothing.
        receiver->CancelLocalNotificationById(22);
        QVERIFY(notifications.pending.isEmpty());
    }

    void foregroundAlarmPlaysForThirtySecondsAtMost()
    {
        TestEngine t;
        t.window().show();
        // The app's services made the one holder of this run.
        IOSForegroundManage *alarm = IOSForegroundManage::Instance();
        QVERIFY(alarm);
        // The six voices that ship with the app.
        const AppMedia media = AppMedia::load(AppMedia::defaultFolder());
        QCOMPARE(alarm->MusicClip.size(), 6);
        QCOMPARE(alarm->MusicClip, media.AlarmClip);
        // The voice id is a zero-based index into MusicClip, while the file names count from one:
        // id 2 plays alarm_03.
        alarm->startAlarm(2);
        auto *stop = t.window().contentItem()->findChild<QQuickItem *>(QStringLiteral("alarmStop"));
        QVERIFY(stop);
        QVERIFY(alarm->stopShown());
        QVERIFY(stop->isVisible());
        QCOMPARE(alarm->MusicSource->clip(), media.AlarmClip.at(2).source);
        QVERIFY(alarm->MusicSource->clip().toString().contains(QStringLiteral("alarm_03")));
        // The two steps straddle the limit: 0.1 s before it the button still stands, 0.1 s after
        // it the button and the sound are both gone.
        t.advance(IOSForegroundManage::kLongestRing - 0.1);
        QVERIFY(alarm->stopShown());
        t.advance(0.2);
        QVERIFY(!alarm->stopShown());
        QVERIFY(!stop->isVisible());
        QVERIFY(!alarm->MusicSource->isPlaying());

        // The button ends it at once, and a later ring has its own 30 seconds.
        alarm->startAlarm(0);
        t.advance(20);
        QTest::mouseClick(&t.window(), Qt::LeftButton, {}, stop->mapToScene(QPointF(100, 28)).toPoint());
        QVERIFY(!alarm->stopShown());
        alarm->startAlarm(1);
        // The second ring starts 20 s into the first. After 20 s more the first would be at 40 s,
        // past its limit, yet the button stays because the limit counts again from the latest
        // start; at 30.1 s of the second ring it goes.
        t.advance(20);
        alarm->startAlarm(5);
        t.advance(20);
        QVERIFY(alarm->stopShown());
        t.advance(10.1);
        QVERIFY(!alarm->stopShown());
    }

    void foregroundAlarmIgnoresAVoiceItDoesNotHave()
    {
        TestEngine t(bare());
        IOSForegroundManage holder;
        IOSForegroundManage *alarm = IOSForegroundManage::Instance();
        QCOMPARE(alarm, &holder);
        // With the list empty, 0 is out of range as well, so the loop covers a negative id, the
        // first index and one past the usual six.
        alarm->MusicClip.clear();
        for (int id : {-1, 0, 6}) {
            // Has to be set before the call. It also makes the warning compulsory, since QTest
            // fails the test when an expected message does not come.
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("no voice")));
            alarm->startAlarm(id);
            QVERIFY(!alarm->stopShown());
        }
        // The refused calls leave the state untouched: no voice is marked as playing.
        QCOMPARE(alarm->playing_id, -1);
        QVERIFY(!alarm->sneeze);
    }
};

QTEST_MAIN(NativeBridgeTest)
#include "tst_native_bridge.moc"
