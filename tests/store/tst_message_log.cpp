/*
 * Checks the chat log that DatabaseHelper keeps in t_chat_log, using real SQLite files in
 * temporary folders. Most tests build a StoreFixture, write through InsertDB or InsertLines and
 * read back through findByCharaId, with reopen() where the data must outlast a restart. Tests
 * about a file that cannot be opened, is damaged or is locked build their own DatabaseHelper,
 * because the file must be prepared or held by the test. Expected log messages are announced
 * before the call that prints them, since QtTest fails a test whose announced message never comes.
 * Ids start at 1 in a fresh log, so many expected ids are plain numbers.
 */
#include "tests/store/StoreFixture.h"

#include "store/TMemo.h"
#include "store/TSchedule.h"

#include "store/sqlite/SqliteDatabase.h"

#include <atomic>
#include <chrono>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <thread>

namespace {

// chat_log_id of every row of the character, newest first.
QList<int> idsOf(DatabaseHelper &db, int charaId)
{
    QList<int> ids;
    // findByCharaId returns at most the newest 200 rows, so this list is capped as well and cannot
    // show whether older rows are still stored.
    for (const ResultRow &row : db.findByCharaId(charaId))
        ids.append(row.integer("chat_log_id"));
    return ids;
}

} // namespace

// QtTest runs each private slot as a test, once per row where a slot of the same name ending in
// _data supplies rows.
class MessageLogTest : public QObject
{
    Q_OBJECT

private slots:
    void pruneKeepsNewestOfOneCharacter_data()
    {
        QTest::addColumn<int>("ownRows");
        QTest::addColumn<int>("otherRows");
        QTest::addColumn<int>("kept");

        QTest::newRow("250 own rows") << 250 << 0 << 200;
        QTest::newRow("exactly 200") << 200 << 0 << 200;
        QTest::newRow("fewer than 200, others interleaved") << 150 << 100 << 150;
        QTest::newRow("250 own, others interleaved") << 250 << 60 << 200;
        QTest::newRow("only other characters") << 0 << 5 << 0;
    }
    void pruneKeepsNewestOfOneCharacter()
    {
        QFETCH(int, ownRows);
        QFETCH(int, otherRows);
        QFETCH(int, kept);

        StoreFixture store;
        QList<int> ownIds;
        int id = 0;
        // Ids are shared by all characters, so the test counts them itself. With 150 own and 100
        // other rows, the own ids are 1, 3, up to 199, then 201 to 250. A prune that cut at the
        // largest id minus 200 would wrongly drop the own rows 1 to 49.
        for (int i = 0; i < qMax(ownRows, otherRows); ++i) {
            if (i < ownRows) {
                QVERIFY(store.db->InsertDB(1, QStringLiteral("line %1").arg(i), QStringLiteral("10:00"), 0));
                ownIds.prepend(++id);
            }
            if (i < otherRows) {
                QVERIFY(store.db->InsertDB(2, QStringLiteral("other %1").arg(i), QStringLiteral("10:00"), 1));
                ++id;
            }
        }

        QVERIFY(store.db->removeOldData(1));

        QCOMPARE(idsOf(*store.db, 1), ownIds.mid(0, kept));
        // Pruning for character 1 removes the rows of character 2 altogether; they are not trimmed
        // to 200.
        QVERIFY(store.db->findByCharaId(2).isEmpty());
        // Counts the table directly, because findByCharaId would hide surplus rows behind its own
        // limit of 200.
        QCOMPARE(store.count("t_chat_log"), kept);
    }

    void findReturnsNewestTwoHundredNewestFirst()
    {
        StoreFixture store;
        const ResultTable none = store.db->findByCharaId(1);
        // ok() tells a query that found nothing from one that failed; both give an empty table.
        QVERIFY(none.ok());
        QVERIFY(none.isEmpty());
        // A caller that reads the first row without looking gets nothing, not a crash.
        QVERIFY(none.first().isNull("chat_log_id"));
        QCOMPARE(none.first().integer("chat_log_id", -1), -1);

        // The loop starts at 1 so that i equals the chat_log_id the row receives.
        for (int i = 1; i <= 230; ++i)
            QVERIFY(store.db->InsertDB(1, QString::number(i),
                                       QStringLiteral("09:%1").arg(i % 60, 2, 10, QLatin1Char('0')), i % 2));
        const ResultTable rows = store.db->findByCharaId(1);
        QCOMPARE(rows.size(), 200);
        QCOMPARE(rows.first().integer("chat_log_id"), 230);
        // Of ids 1 to 230 the newest 200 are 230 down to 31.
        QCOMPARE(rows.at(199).integer("chat_log_id"), 31);

        // The replay reads oldest first; every column comes back with its type.
        const ResultRow oldest = rows.reversed().first();
        // Row 31 was written with i = 31: text "31", time 09:31 and is_me 31 % 2 = 1. InsertDB is
        // given no read flag, so is_read shows that a new row starts unread.
        QCOMPARE(oldest.value("chat_log"), QVariant(QStringLiteral("31")));
        QCOMPARE(oldest.value("reply_time"), QVariant(QStringLiteral("09:31")));
        QCOMPARE(oldest.value("is_me"), QVariant(1));
        QCOMPARE(oldest.value("chara_id"), QVariant(1));
        QCOMPARE(oldest.value("is_read"), QVariant(0));
    }

    // The talk shows a call line under getLastMessageId() + 1 before it stores it.
    void nextIdIsLargestPlusOne()
    {
        StoreFixture store;
        // An empty log answers 0, so the first predicted id is 1. An empty optional is kept for a
        // failed query.
        QCOMPARE(store.db->getLastMessageId(), std::optional<int>(0));
        QVERIFY(store.db->InsertDB(1, QStringLiteral("[telephone:0]"), QStringLiteral("10:00"), 0));
        QCOMPARE(store.db->getLastMessageId(), std::optional<int>(1));

        for (int i = 0; i < 4; ++i) {
            const int predicted = *store.db->getLastMessageId() + 1;
            QVERIFY(store.db->InsertDB(1, QStringLiteral("x"), QStringLiteral("10:00"), 0));
            QCOMPARE(store.db->findByCharaId(1).first().integer("chat_log_id"), predicted);
        }

        // After the log is emptied the prediction must still hold: no id is held back for rows
        // that are gone.
        QVERIFY(store.db->DeleteDB());
        // Five rows were stored before the delete. A table declared with AUTOINCREMENT would
        // remember that and give the next row id 6, while the prediction would say 1.
        QCOMPARE(store.db->getLastMessageId(), std::optional<int>(0));
        QVERIFY(store.db->InsertDB(1, QStringLiteral("after"), QStringLiteral("10:00"), 0));
        QCOMPARE(store.db->findByCharaId(1).first().integer("chat_log_id"), 1);
    }

    void missedCallBecomesReceived_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("rewritten");

        QTest::newRow("missed call") << "[telephone:-2]"
                                     << "[receivedcall:-2]";
        QTest::newRow("catalogue call") << "[telephone:301]"
                                        << "[receivedcall:301]";
        QTest::newRow("plain line") << "でんわしてね"
                                    << "でんわしてね";
    }
    void missedCallBecomesReceived()
    {
        QFETCH(QString, line);
        QFETCH(QString, rewritten);

        StoreFixture store;
        QVERIFY(store.db->InsertDB(1, QStringLiteral("before"), QStringLiteral("10:00"), 0));
        QVERIFY(store.db->InsertDB(1, line, QStringLiteral("10:01"), 0));

        // Id 2 is the line under test, since "before" took id 1. The result counts matched rows,
        // not altered texts: the plain line also gives 1 although it stays as it was.
        QCOMPARE(store.db->updateMissCallMessage(2), std::optional<int>(1));
        const ResultTable rows = store.db->findByCharaId(1);
        QCOMPARE(rows.at(0).text("chat_log"), rewritten);
        QCOMPARE(rows.at(0).text("reply_time"), QStringLiteral("10:01"));
        QCOMPARE(rows.at(1).text("chat_log"), QStringLiteral("before"));
    }

    void missedCallWithUnknownIdChangesNothing()
    {
        StoreFixture store;
        QVERIFY(store.db->InsertDB(1, QStringLiteral("[telephone:-2]"), QStringLiteral("10:00"), 0));
        // The only row has id 1, so id 7 matches nothing. That is a successful update of 0 rows,
        // not a failure.
        QCOMPARE(store.db->updateMissCallMessage(7), std::optional<int>(0));
        QCOMPARE(store.db->findByCharaId(1).first().text("chat_log"), QStringLiteral("[telephone:-2]"));
    }

    void deleteAndReadFlags()
    {
        StoreFixture store;
        for (int chara : {1, 2, 1, 2, 1})
            QVERIFY(store.db->InsertDB(chara, QStringLiteral("x"), QStringLiteral("10:00"), 0));

        // Character 1 owns rows 1, 3 and 5, and character 2 owns rows 2 and 4.
        QCOMPARE(store.db->countUnreadByCharaId(1).first().integer("count"), 3);
        QVERIFY(store.db->updateReadedByCharaId(1).ok());
        QCOMPARE(store.db->countUnreadByCharaId(1).first().integer("count"), 0);
        QCOMPARE(store.db->countUnreadByCharaId(2).first().integer("count"), 2);

        QVERIFY(store.db->DeleteDB(1));
        QVERIFY(store.db->findByCharaId(1).isEmpty());
        QCOMPARE(store.db->findByCharaId(2).size(), 2);
        // An argument of 0 empties the log whatever the character: the rows that go here belong to
        // character 2.
        QVERIFY(store.db->DeleteDB(0));
        QVERIFY(store.db->findByCharaId(2).isEmpty());
    }

    void linesSurviveUnchanged_data()
    {
        QTest::addColumn<QString>("line");

        QTest::newRow("apostrophe in a remind token")
            << "[remind:{\"event_id\":3,\"event_name\":\"Tom's party\",\"memo\":\"\"}]";
        QTest::newRow("double quotes") << "彼は\"こんにちは\"と言った";
        QTest::newRow("backslashes") << "C:\\path\\to\\file \\n \\\\ \\'";
        // Pasted into the statement text, this line would close the quoted value and drop the
        // table. It must be stored as plain data.
        QTest::newRow("statement fragment") << "'); drop table t_chat_log; --";
        QTest::newRow("question marks and percent") << "?1 ?2 %s %% :name @x $y";
        QTest::newRow("emoji and joiners") << QStringLiteral("🎉👨‍👩‍👧 ♡ ～");
        QTest::newRow("empty") << QString();
        // Each of these characters takes three bytes in UTF-8, so the stored text is 60000 bytes
        // long.
        QTest::newRow("long") << QString(20000, QChar(u'あ'));
    }
    void linesSurviveUnchanged()
    {
        QFETCH(QString, line);

        StoreFixture store;
        // The line is also passed as the reply time, so both text columns are tested with it.
        QVERIFY(store.db->InsertDB(1, line, line, 0));
        store.reopen();
        const ResultTable rows = store.db->findByCharaId(1);
        QCOMPARE(rows.size(), 1);
        // A null string must come back as empty text.
        QCOMPARE(rows.first().text("chat_log"), line.isNull() ? QStringLiteral("") : line);
        QCOMPARE(rows.first().text("reply_time"), line.isNull() ? QStringLiteral("") : line);
        QCOMPARE(store.count("t_chat_log"), 1);
    }

    // The lines of one reply: in order, with consecutive ids from the one returned, and kept
    // after the next start.
    void linesGoInTogether()
    {
        StoreFixture store;
        QVERIFY(store.db->InsertDB(1, QStringLiteral("before"), QStringLiteral("09:00"), 1));
        const QStringList lines = {QStringLiteral("a"), QString(), QStringLiteral("[telephone:0]")};
        // "before" holds id 1, so the reply begins at 2 and the call returns the id of its first
        // line. The empty middle line is stored too, which gives ids 2, 3 and 4.
        QCOMPARE(store.db->InsertLines(1, lines, QStringLiteral("10:00"), 0), std::optional<int>(2));
        store.reopen();
        const ResultTable rows = store.db->findByCharaId(1).reversed();
        QCOMPARE(rows.size(), 4);
        for (int k = 0; k < lines.size(); ++k) {
            // Index 0 of the reversed rows is "before", which puts line k at index k + 1 with id 2
            // + k.
            QCOMPARE(rows.at(k + 1).integer("chat_log_id"), 2 + k);
            QCOMPARE(rows.at(k + 1).text("chat_log"), lines.at(k));
            QCOMPARE(rows.at(k + 1).text("reply_time"), QStringLiteral("10:00"));
            QCOMPARE(rows.at(k + 1).integer("is_me"), 0);
        }
    }

    // One transaction: a line the file refuses takes the whole reply back, and the store goes on
    // writing afterwards (no transaction is left open).
    void linesAreStoredWholeOrNotAtAll()
    {
        StoreFixture store;
        SqliteDatabase raw;
        QVERIFY(raw.open(store.path()));
        // The trigger is stored in the file, so it also acts on the helper's connection. In
        // SQLite, raise(abort) undoes only the failing insert and leaves the transaction open, so
        // InsertLines has to take back "a" itself.
        QVERIFY(raw.execute("create trigger refuse before insert on t_chat_log when new.chat_log = 'x' "
                            "begin select raise(abort, 'refused'); end"));
        QTest::ignoreMessage(QtCriticalMsg, "Could not execute SQL statement.");
        QTest::ignoreMessage(QtCriticalMsg, "refused");
        QCOMPARE(store.db->InsertLines(1, {QStringLiteral("a"), QStringLiteral("x"), QStringLiteral("b")},
                                       QStringLiteral("10:00"), 0),
                 std::nullopt);
        QCOMPARE(store.count("t_chat_log"), 0);
        QVERIFY(store.db->InsertDB(1, QStringLiteral("after"), QStringLiteral("10:01"), 0));
        // "after" received id 1 and this line gets 2, so the refused reply used up no ids.
        QCOMPARE(store.db->InsertLines(1, {QStringLiteral("c")}, QStringLiteral("10:02"), 0),
                 std::optional<int>(2));
        QCOMPARE(store.count("t_chat_log"), 2);
    }

    void failedStatementIsReportedAndKeepsEarlierRows()
    {
        StoreFixture store;
        TSchedule entry;
        entry.event_name = QStringLiteral("still here");
        QVERIFY(store.db->InsertSchedule(entry));
        QVERIFY(store.db->InsertDB(1, QStringLiteral("gone with its table"), QStringLiteral("10:00"), 0));
        QVERIFY(store.db->DropTable(QStringLiteral("t_chat_log")));

        // Each announcement covers one message, so it is repeated before every call that fails.
        QTest::ignoreMessage(QtCriticalMsg, "no such table: t_chat_log");
        const ResultTable rows = store.db->findByCharaId(1);
        QVERIFY(!rows.ok());
        QVERIFY(rows.isEmpty());
        QTest::ignoreMessage(QtCriticalMsg, "no such table: t_chat_log");
        QVERIFY(!store.db->InsertDB(1, QStringLiteral("lost"), QStringLiteral("10:00"), 0));
        QTest::ignoreMessage(QtCriticalMsg, "no such table: t_chat_log");
        // Without its table the log gives an empty optional, where an empty log would give 0. A
        // caller can therefore tell that no id may be predicted.
        QCOMPARE(store.db->getLastMessageId(), std::nullopt);
        QTest::ignoreMessage(QtCriticalMsg, "no such table: t_chat_log");
        QCOMPARE(store.db->updateMissCallMessage(1), std::nullopt);

        // The store goes on serving the other tables, and the next start makes the log again.
        QCOMPARE(store.db->getAllSchedules().first().text("event_name"), QStringLiteral("still here"));
        // reopen() only builds a new DatabaseHelper, so the helper itself must create the missing
        // t_chat_log. The planner tables are created just in the fixture's constructor.
        store.reopen();
        QVERIFY(store.db->InsertDB(1, QStringLiteral("new"), QStringLiteral("10:00"), 0));
        QCOMPARE(store.db->getLastMessageId(), std::optional<int>(1));
    }

    void writeFailureAfterEarlierWritesKeepsThem()
    {
        StoreFixture store;
        QVERIFY(store.db->InsertDB(1, QStringLiteral("first"), QStringLiteral("10:00"), 0));
        QVERIFY(store.db->DropTable(QStringLiteral("t_memo")));
        QTest::ignoreMessage(QtCriticalMsg, "no such table: t_memo");
        QCOMPARE(store.db->InsertMemo(TMemo{}), std::nullopt);
        // Closing a connection rolls back an open transaction. Finding "first" after the reopen
        // shows that it was committed before the memo failed.
        store.reopen();
        QCOMPARE(store.db->findByCharaId(1).first().text("chat_log"), QStringLiteral("first"));
    }

    void onlyOwnTablesCanBeDropped_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("statement after the name") << "t_memo; delete from t_chat_log";
        QTest::newRow("another table") << "sqlite_master";
        QTest::newRow("empty") << "";
    }
    void onlyOwnTablesCanBeDropped()
    {
        QFETCH(QString, name);
        StoreFixture store;
        QVERIFY(store.db->InsertDB(1, QStringLiteral("x"), QStringLiteral("10:00"), 0));
        // The same refusal is expected for each name, including the empty one. The checks after it
        // show that t_chat_log kept its row and t_memo still answers.
        QTest::ignoreMessage(QtCriticalMsg, "Refused to drop an unknown table");
        QVERIFY(!store.db->DropTable(name));
        QCOMPARE(store.db->findByCharaId(1).size(), 1);
        QVERIFY(store.db->GetAllMemo().ok());
    }

    void fileThatCannotBeMadeRefusesEveryStatement()
    {
        QTemporaryDir dir;
        // SQLite creates a missing file but not missing folders, so opening this path fails.
        const QString path = dir.filePath(QStringLiteral("missing/folder/mydata.db"));
        ManualClock clock;
        Preferences prefs(dir.filePath(QStringLiteral("prefs.json")));

        QTest::ignoreMessage(QtCriticalMsg,
                             qPrintable(QStringLiteral("Could not open database file: ") + path));
        DatabaseHelper db(path, clock, prefs);
        const QRegularExpression refused(
            QStringLiteral("^ERROR: Can't execute the query, verify DB origin file$"));
        QTest::ignoreMessage(QtCriticalMsg, refused);
        // The constructor returns even though the file could not be opened. After that each
        // statement logs one refusal and reports failure through its own return value.
        QVERIFY(!db.InsertDB(1, QStringLiteral("x"), QStringLiteral("10:00"), 0));
        QTest::ignoreMessage(QtCriticalMsg, refused);
        QVERIFY(!db.findByCharaId(1).ok());
        QTest::ignoreMessage(QtCriticalMsg, refused);
        QCOMPARE(db.getLastMessageId(), std::nullopt);
    }

    // A file that is not a database is kept aside whole and a fresh log starts in its place; the
    // user is to be told once, whichever helper on that file asks first.
    void fileThatIsNotADatabaseIsSetAside_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // Both contents are 4096 bytes long. The explicit length of 16 in the second keeps the
        // zero byte that ends the SQLite header.
        QTest::newRow("garbage") << QByteArray(4096, 'x');
        // A real header over pages that are not: the first read finds it corrupt.
        QTest::newRow("torn header") << QByteArray("SQLite format 3\0", 16) + QByteArray(4080, '\xff');
    }
    void fileThatIsNotADatabaseIsSetAside()
    {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString path = dir.filePath(DatabaseHelper::kFileName);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        // Closing writes the buffered bytes out, so the helper finds the whole content when it
        // opens the path.
        file.close();
        ManualClock clock;
        Preferences prefs(dir.filePath(QStringLiteral("prefs.json")));

        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("."));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("is not a database; kept as .*broken-\\d{14}"));
        DatabaseHelper db(path, clock, prefs);
        const QStringList aside = QDir(dir.path()).entryList({DatabaseHelper::kFileName + ".broken-*"});
        QCOMPARE(aside.size(), 1);
        QFile kept(dir.filePath(aside.first()));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), bytes);
        QVERIFY(db.InsertDB(1, QStringLiteral("x"), QStringLiteral("10:00"), 0));
        // The replacement log is empty, so its first line gets id 1.
        QCOMPARE(db.getLastMessageId(), 1);

        DatabaseHelper other(path, clock, prefs);
        // The second helper opens the renewed file and finds the row, so it does not set the file
        // aside again.
        QCOMPARE(other.findByCharaId(1).size(), 1);
        // The first helper renewed the file, yet the second can take the notice. Taking it clears
        // it for both.
        QVERIFY(other.takeRenewedNotice());
        QVERIFY(!db.takeRenewedNotice());
        QVERIFY(!other.takeRenewedNotice());
    }

    // A lock another connection holds is waited for: released within the bound, the line is
    // stored; held past it, the write fails after about the bound, and nothing is set aside.
    void lockedFileIsWaitedForABoundedTime_data()
    {
        QTest::addColumn<int>("holdMs");
        QTest::addColumn<bool>("stored");
        // The lock is held for a quarter of the busy timeout in one row and for three times the
        // timeout in the other, so neither outcome hangs on a few milliseconds.
        QTest::newRow("released in time") << SqliteDatabase::kBusyTimeoutMs / 4 << true;
        QTest::newRow("held past the bound") << SqliteDatabase::kBusyTimeoutMs * 3 << false;
    }
    void lockedFileIsWaitedForABoundedTime()
    {
        QFETCH(int, holdMs);
        QFETCH(bool, stored);
        QTemporaryDir dir;
        const QString path = dir.filePath(DatabaseHelper::kFileName);
        ManualClock clock;
        Preferences prefs(dir.filePath(QStringLiteral("prefs.json")));
        // The helper is built before the lock is taken, so only the later insert has to wait.
        DatabaseHelper db(path, clock, prefs);

        // The holder lives on its own thread, as another process would.
        std::atomic<bool> locked = false;
        std::thread holder([&] {
            SqliteDatabase raw;
            if (!raw.open(path) || !raw.execute("begin exclusive"))
                return;
            locked = true;
            std::this_thread::sleep_for(std::chrono::milliseconds(holdMs));
            raw.execute("commit");
        });
        // Without this wait the insert could run before the holder has its lock, and nothing would
        // be tested.
        QVERIFY(QTest::qWaitFor([&] { return locked.load(); }, 2000));
        if (!stored)
            QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("."));
        QElapsedTimer waited;
        waited.start();
        const bool ok = db.InsertDB(1, QStringLiteral("x"), QStringLiteral("10:00"), 0);
        const qint64 ms = waited.elapsed();
        // The time is read before the join, because the join lasts as long as the holder does. The
        // join comes before the final read, which would otherwise meet the same lock.
        holder.join();
        qInfo("%s: write returned after %lld ms", QTest::currentDataTag(), qlonglong(ms));
        QCOMPARE(ok, stored);
        QVERIFY(ms < SqliteDatabase::kBusyTimeoutMs + 1000);
        // The lower bound shows that the failed write really waited instead of giving up at once;
        // 100 ms are allowed for timer tolerance.
        if (!stored)
            QVERIFY(ms >= SqliteDatabase::kBusyTimeoutMs - 100);
        // A locked file must not be taken for a damaged one and moved away.
        QVERIFY(QDir(dir.path()).entryList({DatabaseHelper::kFileName + ".broken-*"}).isEmpty());
        QCOMPARE(db.findByCharaId(1).size(), stored ? 1 : 0);
    }
};

// These tests need no window system, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(MessageLogTest)
#include "tst_message_log.moc"
