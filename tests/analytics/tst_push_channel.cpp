// The desktop's push messaging: the token of the installation, the local channel with its
// bounds, and the whole road from the operator's admin API to the app's handler, with the new
// token registered once.
#include "platform/AnalyticsReporter.h"
#include "platform/devices/DesktopPushService.h"
#include "platform/devices/PushMessage.h"
#include "platform/Preferences.h"
#include "store/identity/Me.h"
#include "tests/net/NetTestSupport.h"
#include "tests/support/LocalServer.h"

#include <QFile>
#include <QJsonArray>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

QString registeredToken(DesktopPushService &push)
{
    QSignalSpy token(&push, &PushService::tokenReceived);
    push.registerDevice();
    if (!token.wait(5000))
        return {};
    return token.first().first().toString();
}

// Writes bytes to the channel the way a writer would and hangs up.
void writeToChannel(const QString &path, const QByteArray &bytes)
{
    QLocalSocket writer;
    writer.connectToServer(path);
    QVERIFY(writer.waitForConnected(2000));
    writer.write(bytes);
    QVERIFY(writer.waitForBytesWritten(2000));
    writer.disconnectFromServer();
}

} // namespace

class PushChannelTest : public QObject
{
    Q_OBJECT

    QTemporaryDir channels;

private slots:
    // The token is made on the first registration, kept, and handed out again by every later
    // run; another installation gets its own, and a damaged one is replaced.
    void tokenIsIssuedOncePerInstallation()
    {
        QTemporaryDir data;
        QString first;
        {
            DesktopPushService push(data.path(), channels.path());
            first = registeredToken(push);
            QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{32}$")).match(first).hasMatch());
            QCOMPARE(registeredToken(push), first);
        }
        DesktopPushService again(data.path(), channels.path());
        QCOMPARE(registeredToken(again), first);

        QTemporaryDir other;
        DesktopPushService elsewhere(other.path(), channels.path());
        QVERIFY(registeredToken(elsewhere) != first);

        QFile damaged(other.path() + QStringLiteral("/push-token"));
        QVERIFY(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
        damaged.write("../../not-a-token");
        damaged.close();
        DesktopPushService repaired(other.path(), channels.path());
        const QString fresh = registeredToken(repaired);
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{32}$")).match(fresh).hasMatch());
    }

    // Only whole objects of texts within the bounds are messages; the rest is dropped and the
    // lines after it still count. A line past the size bound cuts its writer.
    void channelTakesOnlyBoundedObjectsOfTexts()
    {
        QTemporaryDir data;
        DesktopPushService push(data.path(), channels.path());
        QVERIFY(!registeredToken(push).isEmpty());
        QSignalSpy messages(&push, &PushService::messageReceived);

        writeToChannel(push.channelPath(), "{\"corvelValue\":\"1\"}\n"
                                           "[\"not\",\"an object\"]\n"
                                           "{\"n\":1}\n"
                                           "not json\n"
                                           "{\"title\":\"お知らせ\",\"corvelValue\":\"2\"}");
        QTRY_COMPARE(messages.size(), 2);
        QCOMPARE(messages.at(0).first().toMap(), (QVariantMap{{"corvelValue", "1"}}));
        QCOMPARE(messages.at(1).first().toMap(), (QVariantMap{{"title", "お知らせ"}, {"corvelValue", "2"}}));

        QLocalSocket flood;
        flood.connectToServer(push.channelPath());
        QVERIFY(flood.waitForConnected(2000));
        flood.write("{\"a\":\"" + QByteArray(PushMessage::kMaxBytes * 2, 'x') + "\"}\n");
        QTRY_COMPARE(flood.state(), QLocalSocket::UnconnectedState);
        QTest::qWait(50);
        QCOMPARE(messages.size(), 2);
    }

    // The app registers the installation's token once (a second arrival of the same token asks
    // nothing), the server learns it, and a message the operator writes to the admin API reaches
    // the app's handler, which keeps its "corvelValue".
    void adminMessageReachesTheAppsHandler()
    {
        LocalServer server;
        QVERIFY(server.start());
        TestEngine::Options options;
        options.servers.DOMAIN = QStringLiteral("127.0.0.1:%1").arg(server.apiPort());
        TestEngine t(options);
        t.services().start();
        Me *me = Me::Instance();
        QVERIFY(pumpUntil(
            t, [me] { return !me->getUserId().isEmpty(); }, 8000));
        QVERIFY(t.services().analytics().serviceInitialized());

        // The installation's own push service, its token and messages handed to the app's.
        QTemporaryDir data;
        DesktopPushService desktop(data.path(), DesktopPushService::defaultChannelFolder());
        FakePushService &device = *t.devices().pushService;
        connect(&desktop, &PushService::messageReceived, &device, &PushService::messageReceived);
        const QString token = registeredToken(desktop);
        QVERIFY(!token.isEmpty());
        emit device.tokenReceived(token);
        emit device.tokenReceived(token);
        QCOMPARE(me->getDeviceToken(), token);

        const auto registrations = [&] {
            QList<QJsonArray> forms;
            const QJsonArray users = server.admin("GET", QStringLiteral("/users"))["data"].toArray();
            for (const QJsonValue &user : users) {
                for (const QJsonValue &form : user[QLatin1String("forms")].toArray()) {
                    if (form[QLatin1String("kind")].toString() == QLatin1String("register"))
                        forms.append(form[QLatin1String("fields")].toArray());
                }
            }
            return forms;
        };
        QVERIFY(pumpUntil(
            t, [&] { return registrations().size() >= 2; }, 8000));
        pumpFor(t, 300);
        const QList<QJsonArray> forms = registrations();
        QCOMPARE(forms.size(), 2);
        QCOMPARE(forms.last().at(1).toArray(), (QJsonArray{QStringLiteral("device_token"), token}));

        Preferences &prefs = t.engine().preferences();
        QVERIFY(!prefs.hasKey(AnalyticsReporter::CorvelValueKey));
        const QJsonObject answer =
            server
                .admin("POST", QStringLiteral("/push"),
                       QJsonObject{{QStringLiteral("data"),
                                    QJsonObject{{QStringLiteral("corvelValue"), QStringLiteral("5")}}}})
                .object();
        QCOMPARE(answer.value(QLatin1String("data")).toObject().value(QLatin1String("delivered")).toInt(), 1);
        QVERIFY(pumpUntil(t, [&] { return prefs.hasKey(AnalyticsReporter::CorvelValueKey); }));
        QCOMPARE(prefs.getString(AnalyticsReporter::CorvelValueKey), QStringLiteral("5"));
    }
};

QTEST_MAIN(PushChannelTest)
#include "tst_push_channel.moc"
