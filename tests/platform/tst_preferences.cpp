/*
 * Exercises Preferences against real files in temporary directories: one store writes a path, and
 * a second one opened on the same path shows what reached the disk. Damaged, oversized and
 * out-of-range files are written by hand, since the setters cannot produce them. For the crash
 * test the executable starts itself again with a flag, and main then runs an endless writer
 * instead of the tests. The last test goes through DataSave on a TestEngine and uses no path of
 * its own.
 */
#include "platform/Preferences.h"
#include "store/DataSave.h"
#include "tests/support/LogWatch.h"
#include "tests/support/PeakResident.h"
#include "tests/support/TestEngine.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <limits>

namespace {

// A well-formed prefs file of exactly the given size: a name and one long string.
bool writeFileOfSize(const QString &path, qint64 bytes)
{
    // The head stops just inside the opening quote of the value of "pad" and the tail closes it,
    // so every filler byte between them is plain string content. The filler is ASCII and needs no
    // escaping, which makes one byte in the file of each one written.
    const QByteArray head =
        R"({"user_name": {"type": "string", "value": "はなこ"}, "pad": {"type": "string", "value": ")";
    const QByteArray tail = R"("}})";
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(head) != head.size())
        return false;
    // The filler goes out in 1 MiB pieces to keep the helper's own memory small. For 150 MiB that
    // is 149 full pieces and a last one shortened by qMin to leave room for head and tail; left
    // then drops below zero and ends the loop.
    const QByteArray chunk(1 << 20, 'a');
    for (qint64 left = bytes - head.size() - tail.size(); left > 0; left -= chunk.size())
        if (file.write(chunk.constData(), qMin<qint64>(left, chunk.size())) < 0)
            return false;
    // If bytes is less than head and tail together, the loop writes nothing and the size
    // comparison makes the result false.
    return file.write(tail) == tail.size() && file.size() == bytes;
}
const char *kWriterFlag = "--prefs-writer";

// Child process of the crash test: saves forever, each save bigger than the last.
int runWriter(const QString &path)
{
    Preferences prefs(path);
    for (int i = 0;; ++i) {
        // Set before the first save, so a complete file from any round holds "counter", the key
        // the parent process looks for after the kill.
        prefs.setInt(QStringLiteral("counter"), i);
        // The key repeats after 500 rounds (i = 500 writes text0 again), which bounds the number
        // of entries. Each value is 200 characters of three UTF-8 bytes, 600 bytes, so a save soon
        // has a good deal to write and a kill is more likely to land inside one.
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
            // The inner scope destroys this store before the second one opens the path, so the
            // checks after it test a reload and not the same object.
            Preferences prefs(path);
            prefs.setInt(QStringLiteral("isFirstTime"), 2);
            prefs.setFloat(QStringLiteral("volume"), 0.25f);
            // Holds what a JSON writer must escape, a quote and a backslash, and a character
            // outside the 16-bit range.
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
        // Fixes the format on disk: each entry is an object with "type" and "value". A file that
        // failed to parse would give an empty object here and fail the comparison.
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
            // Must come before the call that logs. QTest also fails the test if the announced
            // message never arrives, so this line checks that the warning is given.
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("volume not changed")));
            prefs.setFloat(QStringLiteral("volume"), value);
            QCOMPARE(prefs.getFloat(QStringLiteral("volume")), 0.5f);
            QVERIFY(prefs.save());
        }
        // The fallback of -1 tells a lost key from the stored 0.5.
        QCOMPARE(Preferences(path).getFloat(QStringLiteral("volume"), -1.0f), 0.5f);
    }

    void storedFloatsOutsideTheRangeAreDropped_data()
    {
        QTest::addColumn<QByteArray>("number");
        QTest::addColumn<bool>("kept");
        // Slightly below the true maximum of about 3.40282347e38, so it passes a range check made
        // in double, and it rounds to exactly the largest float, which the test compares with.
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
        // Written by hand because 1e39 does not fit a float and so cannot go through setFloat as a
        // finite number.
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
        // Runs the event loop until the file appears or the wait times out. The store is still
        // alive here, so the write cannot come from its destructor.
        QTRY_VERIFY(QFile::exists(path));
        QCOMPARE(Preferences(path).getInt(QStringLiteral("notif_setting"), 1), 0);
    }

    void unreadableFileIsKeptAsideAndStoreStartsEmpty()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("prefs.json"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Cut off in the middle of a key, as an interrupted write would leave it.
        file.write("{\"uuid\": {\"type\": \"string\", \"val");
        file.close();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("could not be read")));
        Preferences prefs(path);
        QVERIFY(!prefs.hasKey(QStringLiteral("uuid")));
        QCOMPARE(QDir(dir.path()).entryList({QStringLiteral("prefs.json.broken-*")}).size(), 1);
    }

    void fileOverTheCapIsSetAsideUnread_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<bool>("setAside");
        // The cap is inclusive: a file of exactly kMaxFileBytes is read, and one byte more is set
        // aside.
        QTest::newRow("at the cap") << Preferences::kMaxFileBytes << false;
        QTest::newRow("one byte over") << Preferences::kMaxFileBytes + 1 << true;
        QTest::newRow("150 MB") << qint64(150) * 1024 * 1024 << true;
    }

    void fileOverTheCapIsSetAsideUnread()
    {
        QFETCH(qint64, bytes);
        QFETCH(bool, setAside);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("prefs.json"));
        QVERIFY(writeFileOfSize(path, bytes));

        // Started after the big file is written and before the store is built, so that the growth
        // measured is that of loading.
        const PeakResident peak;
        QVERIFY(peak.started());
        if (setAside)
            QTest::ignoreMessage(
                QtWarningMsg,
                QRegularExpression(QStringLiteral("larger than %1 bytes").arg(Preferences::kMaxFileBytes)));
        const LogWatch anyLine(QStringLiteral("preferences:"));
        QElapsedTimer timer;
        timer.start();
        Preferences prefs(path);
        const qint64 ms = timer.elapsed();
        const qint64 growthKb = peak.growthKb();
        qInfo("%lld bytes: %s in %lld ms, peak resident growth %lld kB", qlonglong(bytes),
              setAside ? "set aside" : "read", qlonglong(ms), qlonglong(growthKb));

        QCOMPARE(prefs.hasKey(QStringLiteral("user_name")), !setAside);
        QCOMPARE(QFile::exists(path), !setAside);
        QCOMPARE(QDir(dir.path()).entryList({QStringLiteral("prefs.json.broken-*")}).size(),
                 setAside ? 1 : 0);
        // A file that is read logs nothing under this prefix; one set aside logs a single line,
        // the warning announced above.
        QCOMPARE(anyLine.seen(), setAside ? 1 : 0);
        if (setAside) {
            // Reading the 150 MB file whole would take about 153600 kB, far past this limit of
            // 4096 kB.
            QVERIFY2(growthKb < 4 * 1024, qPrintable(QStringLiteral("grew %1 kB").arg(growthKb)));
            // Starts as after a broken file: the next value is saved into a fresh one.
            prefs.setInt(QStringLiteral("counter"), 1);
            QVERIFY(prefs.save());
            QCOMPARE(Preferences(path).getInt(QStringLiteral("counter")), 1);
        }
    }

    // A value that would take the file past the cap is not written: the file on disk stays the
    // last one that fits, and it still loads (a file past the cap would be set aside, the
    // identity with it).
    void aSavePastTheCapKeepsTheFileThatFits()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("prefs.json"));
        Preferences prefs(path);
        prefs.setString(QStringLiteral("uuid"), QStringLiteral("kept"));
        QVERIFY(prefs.save());
        // The value alone is as long as the cap, so with its key and the JSON around it the file
        // must exceed it. The setter takes it without complaint; the refusal comes from save().
        prefs.setString(QStringLiteral("user_account"),
                        QString(Preferences::kMaxFileBytes, QLatin1Char('x')));
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("past the cap")));
        QVERIFY(!prefs.save());
        QVERIFY(QFileInfo(path).size() <= Preferences::kMaxFileBytes);
        const Preferences again(path);
        QCOMPARE(again.getString(QStringLiteral("uuid")), QStringLiteral("kept"));
        QVERIFY(!again.hasKey(QStringLiteral("user_account")));
    }

    void killDuringSaveLeavesAReadableFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("prefs.json"));
        // The rounds share one path, so from the second on the file already exists and the writer
        // starts from what the killed one left. The waits of 40, 57, 74, 91 and 108 ms make the
        // kill fall at different points of a save.
        for (int round = 0; round < 5; ++round) {
            QProcess writer;
            writer.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kWriterFlag), path});
            QVERIFY(writer.waitForStarted());
            QTRY_VERIFY(QFile::exists(path));
            QTest::qWait(40 + round * 17);
            writer.kill();
            // Reading starts only once the writer is gone, so the file can no longer change under
            // the check.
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
        // The key holds 0 by now, so this check must leave it alone: a stored zero counts as
        // present.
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
    // Exactly three arguments, the program, the flag and the path, select the writer. It does not
    // return; the parent kills it. Other command lines go to QTest.
    if (argc == 3 && qstrcmp(argv[1], kWriterFlag) == 0)
        return runWriter(QString::fromLocal8Bit(argv[2]));
    PreferencesTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_preferences.moc"
