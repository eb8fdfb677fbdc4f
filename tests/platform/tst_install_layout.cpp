// Where the shipped media and CA certificate are found: beside the executable in a build, in
// ../share/lumora from it once installed; and the build places both beside its executables.
#include "platform/config/ServerConfig.h"
#include "platform/InstallLayout.h"
#include "sound/AppMedia.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSslCertificate>
#include <QTemporaryDir>
#include <QTest>

class TestInstallLayout : public QObject
{
    Q_OBJECT

private slots:
    void theFirstPlaceThatHoldsItWins_data()
    {
        // What is made under a fresh prefix (a trailing "/" makes a folder), what is asked for
        // from prefix/bin, and the path found, relative to the prefix.
        QTest::addColumn<QStringList>("made");
        QTest::addColumn<QString>("relative");
        QTest::addColumn<QString>("found");
        QTest::newRow("a build") << QStringList{"bin/media/"} << "media"
                                 << "bin/media";
        QTest::newRow("installed") << QStringList{"share/lumora/media/"} << "media"
                                   << "share/lumora/media";
        QTest::newRow("both: the build's") << QStringList{"bin/media/", "share/lumora/media/"} << "media"
                                           << "bin/media";
        QTest::newRow("neither: beside the executable") << QStringList{} << "media"
                                                        << "bin/media";
        QTest::newRow("an installed file") << QStringList{"share/lumora/certs/ca.pem"} << "certs/ca.pem"
                                           << "share/lumora/certs/ca.pem";
        QTest::newRow("another file is not it")
            << QStringList{"bin/certs/server.pem", "share/lumora/certs/ca.pem"} << "certs/ca.pem"
            << "share/lumora/certs/ca.pem";
    }

    void theFirstPlaceThatHoldsItWins()
    {
        QFETCH(QStringList, made);
        QFETCH(QString, relative);
        QFETCH(QString, found);
        QTemporaryDir prefix;
        QVERIFY(prefix.isValid());
        QDir root(prefix.path());
        QVERIFY(root.mkpath(QStringLiteral("bin")));
        for (const QString &path : made) {
            if (path.endsWith(QLatin1Char('/'))) {
                QVERIFY(root.mkpath(path));
            } else {
                QVERIFY(root.mkpath(QFileInfo(path).path()));
                QFile file(root.filePath(path));
                QVERIFY(file.open(QIODevice::WriteOnly));
            }
        }
        QCOMPARE(InstallLayout::findBeside(root.filePath(QStringLiteral("bin")), relative),
                 root.filePath(found));
    }

    // The build links the media and the certificates into the folder of every executable.
    void theBuildPlacesBothBesideTheExecutable()
    {
        const QDir beside(QCoreApplication::applicationDirPath());
        QCOMPARE(AppMedia::defaultFolder(), beside.filePath(QStringLiteral("media")));
        QVERIFY(QFile::exists(QDir(AppMedia::defaultFolder()).filePath(QStringLiteral("media.json"))));
        ServerConfig config;
        config.complete();
        QCOMPARE(config.CA_FILE, beside.filePath(QStringLiteral("certs/ca.pem")));
        QVERIFY(!QSslCertificate::fromPath(config.CA_FILE, QSsl::Pem).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestInstallLayout)
#include "tst_install_layout.moc"
