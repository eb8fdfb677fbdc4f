/*
 * Checks that data the store has reported as written is still there after its process is killed.
 * The program plays both parts: the test starts its own executable again with a flag, and that
 * child writes rows and prints the number of each one. After enough numbers the parent kills it,
 * opens the database file directly and looks for every row that was reported.
 */
#include "platform/Preferences.h"
#include "platform/SystemClock.h"
#include "store/DatabaseHelper.h"
#include "store/sqlite/SqliteDatabase.h"
#include "store/sqlite/SqliteStatement.h"
#include "store/TSchedule.h"

#include <cstdio>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

namespace {

const char *kWriterFlag = "--store-writer";

// Parent and child build the text from the same number, so a printed number is enough to know
// which row to look for.
QString lineText(int i)
{
    return QStringLiteral("line %1 '\"\\ 🎉").arg(i);
}

// Child process: writes talk lines and schedule entries forever and reports each one on stdout
// only after the store has returned for it.
int runWriter(const QString &folder)
{
    SystemClock clock;
    Preferences prefs(QDir(folder).filePath(QStringLiteral("prefs.json")));
    DatabaseHelper db(QDir(folder).filePath(DatabaseHelper::kFileName), clock, prefs);
    // The exit codes tell a failed table setup (2) from a failed write (3).
    if (!db.CreateSchedulesTable())
        return 2;
    for (int i = 0;; ++i) {
        bool written = false;
        // Every third write goes to the schedules, so both tables are being written when the kill
        // comes.
        if (i % 3 == 2) {
            TSchedule s;
            s.event_name = lineText(i);
            s.start_time = QStringLiteral("2024-06-01 12:00");
            written = db.InsertSchedule(s);
        } else {
            written = db.InsertDB(1, lineText(i), QStringLiteral("10:00"), 0);
        }
        if (!written)
            return 3;
        std::printf("%d\n", i);
        // Output to a pipe is buffered in blocks, so without the flush the numbers would reach the
        // parent late and in bulk.
        std::fflush(stdout);
    }
}

} // namespace

class StoreDurabilityTest : public QObject
{
    Q_OBJECT

private slots:
    // A write that has returned survives the process being killed right after; the file is
    // never left broken.
    void acknowledgedWritesSurviveAKill_data()
    {
        QTest::addColumn<int>("acksBeforeKill");
        QTest::newRow("early") << 5;
        QTest::newRow("later") << 150;
        QTest::newRow("much later") << 400;
    }
    void acknowledgedWritesSurviveAKill()
    {
        QFETCH(int, acksBeforeKill);

        QTemporaryDir dir;
        QProcess writer;
        writer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        writer.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kWriterFlag), dir.path()});
        QVERIFY(writer.waitForStarted());

        QByteArray out;
        const QDeadlineTimer deadline(60000);
        while (out.count('\n') < acksBeforeKill && !deadline.hasExpired() &&
               writer.state() == QProcess::Running) {
            writer.waitForReadyRead(100);
            out += writer.readAllStandardOutput();
        }
        // A child that has stopped by itself hit a failed write, and the kill would then prove
        // nothing.
        QCOMPARE(writer.state(), QProcess::Running);
        writer.kill();
        QVERIFY(writer.waitForFinished());
        // Numbers printed between the last read and the kill are still in the pipe and count too.
        out += writer.readAllStandardOutput();

        // A line cut by the kill is not an acknowledgement.
        QSet<int> acked;
        // Cutting at the last line break drops an unfinished number: "11\n12\n1" yields 11 and 12,
        // not 1.
        for (const QByteArray &line : out.left(out.lastIndexOf('\n')).split('\n'))
            acked.insert(line.toInt());
        QVERIFY(acked.size() >= acksBeforeKill);

        SqliteDatabase raw;
        QVERIFY(raw.open(dir.filePath(DatabaseHelper::kFileName)));
        {
            SqliteStatement check(raw.handle(), "PRAGMA integrity_check");
            QCOMPARE(check.step(), SqliteStatement::Step::Row);
            QCOMPARE(std::get<QString>(check.value(0)), QStringLiteral("ok"));
        }

        QSet<QString> stored;
        for (const char *sql : {"select chat_log from t_chat_log", "select event_name from t_schedules"}) {
            SqliteStatement rows(raw.handle(), sql);
            while (rows.step() == SqliteStatement::Step::Row)
                stored.insert(std::get<QString>(rows.value(0)));
        }
        // The check goes one way only: a row may be stored without its number, if the kill fell
        // between the write and the print.
        for (int i : acked)
            QVERIFY2(stored.contains(lineText(i)),
                     qPrintable(QStringLiteral("acknowledged write %1 lost").arg(i)));
    }
};

int main(int argc, char *argv[])
{
    // The child must branch off before Qt Test sees the arguments, or it would run the tests
    // again.
    if (argc == 3 && qstrcmp(argv[1], kWriterFlag) == 0) {
        QCoreApplication app(argc, argv);
        return runWriter(QString::fromLocal8Bit(argv[2]));
    }
    QCoreApplication app(argc, argv);
    StoreDurabilityTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_store_durability.moc"
