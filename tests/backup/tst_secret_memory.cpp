// The take-over code's keystore where no keystore answers: kept in memory for the run, in no
// file, and gone with the run.
#include "platform/devices/KeychainSecretStore.h"
#include "tests/backup/SecretReadBack.h"

#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>
#include <QTest>

class SecretMemoryTest : public QObject
{
    Q_OBJECT

    QTemporaryDir home;

private slots:
    void initTestCase()
    {
        // No session bus, so no Secret Service; any file a fallback wrote would land here.
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/lumora-no-bus");
        qputenv("HOME", home.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toUtf8());
        qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toUtf8());
    }

    void keptInMemoryOnly()
    {
        {
            KeychainSecretStore store(QStringLiteral("jp.lumora.test"));
            store.write(QStringLiteral("passwd"), QStringLiteral("ABCD1234"));
            QTRY_VERIFY_WITH_TIMEOUT(store.memoryOnly(), 10000);
            QCOMPARE(readBack(store, QStringLiteral("passwd")), QStringLiteral("ABCD1234"));
            store.write(QStringLiteral("passwd"), QStringLiteral("EFGH5678"));
            QCOMPARE(readBack(store, QStringLiteral("passwd")), QStringLiteral("EFGH5678"));
        }
        KeychainSecretStore next(QStringLiteral("jp.lumora.test"));
        QCOMPARE(readBack(next, QStringLiteral("passwd")), std::nullopt);
        QDirIterator files(home.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        QVERIFY2(!files.hasNext(), qPrintable(files.hasNext() ? files.next() : QString()));
    }
};

QTEST_GUILESS_MAIN(SecretMemoryTest)
#include "tst_secret_memory.moc"
