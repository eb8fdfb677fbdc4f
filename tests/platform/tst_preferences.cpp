#include "platform/Preferences.h"
#include "store/DataSave.h"
#include "tests/support/TestEngine.h"

#include <QFile>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <limits>

namespace {
const char *kWriterFlag = "--prefs-writer";

// Child process of the crash test: saves forever, each save bigger than the last.
int runWriter(const QString &path)
{
    Preferences prefs(path);
    for (int i = 0;; ++i) {
        prefs.setInt(QStringLiteral("counter"), i);
        prefs.setString(QStringLiteral("text%1").arg(i % 500), QString(200, QChar(u'あ')));
        prefs.save();
    }
}
} // namespace

class PreferencesTest : public QObject
{
    Q_OBJECT
private slots:
    void typedValuesSurviveARestart()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("prefs.json"));
        {
            Preferences prefs(path);
            prefs.setInt(QStringLiteral("isFirstTime"), 2);
            prefs.setFloat(QStringLiteral("volume"), 0.25f);
            prefs.setString(QStringLiteral("user_name"), QStringLiteral("ゆい \"🌸\"\\"));
            prefs.setString(QStringLiteral("empty"), QString());
            QVERIFY(prefs.save());
        }
        Preferences prefs(path);
        QCOMPARE(prefs.getInt(QStringLiteral("isFirstTime")), 2);
        QCOMPARE(prefs.getFloat(QStringLiteral("volume")), 0.25f);
        QCOMPARE(prefs.getString(QStringLiteral("user_name")), QStringLiteral("ゆい \"🌸\"\\"));
        // A key that holds the default is not an absent key.
        QVERIFY(prefs.hasKey(QStringLiteral("empty")));
        QVERIFY(!prefs.hasKey(QStringLiteral("missing")));
        QCOMPARE(prefs.getInt(QStringLiteral("missing"), 7), 7);
        // A value read as another type yields the fallback.
        QCOMPARE(prefs.getInt(QStringLiteral("user_name"), -1), -1);

        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
        QCOMPARE(
            root.value(QStringLiteral("isFirstTime")).toObject(),
            (QJsonObject{{QStringLiteral("type"), QStringLiteral("int")}, {QStringLiteral("value"), 2}}));
    }

    // JSON has no infinity: such a value once went to disk as null and the key was lost.
    void nonFiniteFloatKeepsTheStoredValue_data()
    {
        QTest::addColumn<float>("value");
        QTest::newRow("infinity") << std::numeric_limits<float>::infinity();
        QTest::newRow("minus infinity") << -std::numeric_limits<float>::infinity();
        QTest::newRow("NaN") << std::numeric_limits<float>::quiet_NaN();
    }
    void nonFiniteFloatKeepsTheStoredValue()
    {
        QFETCH(float, value);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("prefs.json"));
        {
            Preferences prefs(path);
            prefs.setFloat(QStringLiteral("volume"), 0.5f);
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("volume not changed")));
            prefs.setFloat(QStringLiteral("volume"), value);
            QCOMPARE(prefs.getFloat(QStringLiteral("volume")), 0.5f);
            QVERIFY(prefs.save());
        }
        QCOMPARE(Preferences(path).getFloat(QStringLiteral("volume"), -1.0f), 0.5f);
    }

    void storedFloatsOutsideTheRangeAreDropped_data()
    {
        QTest::addColumn<QByteArray>("number");
        QTest::addColumn<bool>("kept");
        QTest::newRow("largest float") << QByteArray("3.4028234e38") << true;
        QTest::newRow("past the largest") << QByteArray("1e39") << false;
        QTest::newRow("past the lowest") << QByteArray("-1e39") << false;
    }
    void storedFloatsOutsideTheRangeAreDropped()
    {
        QFETCH(QByteArray, number);
        QFETCH(bool, kept);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("prefs.json"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(R"({"volume": {"type": "float", "value": )" + number + "}}");
        file.close();
        if (!kept)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("malformed entry volume")));
        Preferences prefs(path);
        QCOMPARE(prefs.hasKey(QStringLiteral("volume")), kept);
        if (kept)
            QCOMPARE(prefs.getFloat(QStringLiteral("volume")), std::numeric_limits<float>::max());
    }

    void changesAreFlushedWithoutAnExplicitSave()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("prefs.json"));
        Preferences prefs(path);
        prefs.setInt(QStringLiteral("notif_setting"), 0);
        QTRY_VERIFY(QFile::exists(path));
        QCOMPARE(Preferences(path).getInt(QStringLiteral("notif_setting"), 1), 0);
    }

    void unreadableFileIsKeptAsideAndStoreStartsEmpty()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("prefs.json"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("{\"uuid\": {\"type\": \"string\", \"val");
        file.close();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("could not be read")));
        Preferences prefs(path);
        QVERIFY(!prefs.hasKey(QStringLiteral("uuid")));
        QCOMPARE(QDir(dir.path()).entryList({QStringLiteral("prefs.json.broken-*")}).size(), 1);
    }

    void killDuringSaveLeavesAReadableFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("prefs.json"));
        for (int round = 0; round < 5; ++round) {
            QProcess writer;
            writer.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kWriterFlag), path});
            QVERIFY(writer.waitForStarted());
            QTRY_VERIFY(QFile::exists(path));
            QTest::qWait(40 + round * 17);
            writer.kill();
            writer.waitForFinished();

            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QJsonParseError error{};
            const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
            QVERIFY2(doc.isObject(), qPrintable(error.errorString()));
            QVERIFY(doc.object().contains(QStringLiteral("counter")));
        }
    }

    void checkWritesOnlyWhenAbsent()
    {
        TestEngine t({.withServices = false});
        DataSave::CheckDataTypeInt(QStringLiteral("voice_setting"), 1);
        DataSave::SaveDataWithTypeInt(QStringLiteral("voice_setting"), 0);
        DataSave::CheckDataTypeInt(QStringLiteral("voice_setting"), 1);
        QCOMPARE(DataSave::GetDataWithTypeInt(QStringLiteral("voice_setting")), 0);
        DataSave::CheckDataTypeString(QStringLiteral("HideRemind"), QStringLiteral("2026-04-01"));
        QCOMPARE(DataSave::GetBookShelfFirst(QStringLiteral("HideRemind")), QStringLiteral("2026-04-01"));
        QCOMPARE(DataSave::GetDataTypeFloat(QStringLiteral("none")), 0.0f);
        QCOMPARE(DataSave::GetDataWithTypeString(QStringLiteral("none")), QString());
    }
};

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], kWriterFlag) == 0)
        return runWriter(QString::fromLocal8Bit(argv[2]));
    PreferencesTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_preferences.moc"
