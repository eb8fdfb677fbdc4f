// The take-over code's keystore on a real Secret Service (a keyring daemon on a private session
// bus): what one store writes, another reads back from the service, and nothing stays in memory
// alone.
#include "platform/devices/KeychainSecretStore.h"
#include "tests/backup/SecretReadBack.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

class SecretKeystoreTest : public QObject
{
    Q_OBJECT

    QTemporaryDir home;
    QProcess bus;
    QProcess keyring;

private slots:
    void initTestCase()
    {
        // Its own bus and keyring, so the desktop's own keyring is never touched.
        qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toUtf8());
        qputenv("HOME", home.path().toUtf8());
        bus.start(QStringLiteral("dbus-daemon"), {"--session", "--nofork", "--print-address=1"});
        QVERIFY(bus.waitForStarted());
        QVERIFY(bus.waitForReadyRead(5000));
        const QByteArray address = bus.readLine().trimmed();
        QVERIFY(!address.isEmpty());
        qputenv("DBUS_SESSION_BUS_ADDRESS", address);
        keyring.start(QStringLiteral("gnome-keyring-daemon"),
                      {"--foreground", "--components=secrets", "--unlock"});
        QVERIFY(keyring.waitForStarted());
        // The password that creates and unlocks the test's login keyring.
        keyring.write("lumora-test");
        keyring.closeWriteChannel();
        QTRY_VERIFY_WITH_TIMEOUT(QDBusConnection::sessionBus().interface()->isServiceRegistered(
                                     QStringLiteral("org.freedesktop.secrets")),
                                 10000);
    }

    void cleanupTestCase()
    {
        keyring.terminate();
        keyring.waitForFinished(3000);
        bus.terminate();
        bus.waitForFinished(3000);
    }

    void writtenCodeIsReadBackFromTheService()
    {
        {
            KeychainSecretStore store(QStringLiteral("jp.lumora.test"));
            QCOMPARE(readBack(store, QStringLiteral("passwd")), std::nullopt);
            store.write(QStringLiteral("passwd"), QStringLiteral("ABCD1234"));
            // A read after the write sees it.
            QCOMPARE(readBack(store, QStringLiteral("passwd")), QStringLiteral("ABCD1234"));
            QTest::qWait(200);
            QVERIFY(!store.memoryOnly());
        }
        // A new run finds it in the keystore, not in any memory of the last.
        KeychainSecretStore again(QStringLiteral("jp.lumora.test"));
        QCOMPARE(readBack(again, QStringLiteral("passwd")), QStringLiteral("ABCD1234"));
        QVERIFY(!again.memoryOnly());

        again.remove(QStringLiteral("passwd"));
        QTest::qWait(200);
        KeychainSecretStore third(QStringLiteral("jp.lumora.test"));
        QCOMPARE(readBack(third, QStringLiteral("passwd")), std::nullopt);
    }
};

QTEST_GUILESS_MAIN(SecretKeystoreTest)
#include "tst_secret_keystore.moc"
