// The outbox file of the lines waiting for the chat server: what one start writes the next reads
// back in order, the bounds refuse a line without touching the file, and a file that cannot be
// read is kept aside while the outbox starts empty.
#include "net/chat/ChatOutbox.h"
#include "platform/json/JsonMapper.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Fixed clock handed to every outbox here, so the name of a file set aside is known in advance:
// 2027-01-02 18:48, seconds left at zero, becomes the suffix 20270102184800.
const QDateTime kNow(QDate(2027, 1, 2), QTime(18, 48), Qt::UTC);

// Only the text and the item vary between lines; the user and character ids stay constant, so a
// difference between two records comes from what the test chose.
TalkingData line(const QString &value, const QString &itemId = QStringLiteral("0"))
{
    TalkingData data;
    data.user_id = QStringLiteral("483");
    data.chara_id = QStringLiteral("1");
    data.value = value;
    data.item_id = itemId;
    return data;
}

// The lines as written, to compare whole records.
QByteArrayList written(const QList<TalkingData> &lines)
{
    QByteArrayList out;
    for (const TalkingData &l : lines)
        out.append(JsonMapper::toJson(l));
    return out;
}

// A file that is missing or cannot be opened gives the same empty result as an empty one, so
// callers that care about existence must check it separately.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Each test works in its own temporary folder, so no outbox file carries over between tests or
// data rows.
class TestChatOutbox : public QObject
{
    Q_OBJECT

private slots:
    void linesComeBackInOrderAfterARestart()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(ChatOutbox::kFileName);
        TalkingData answer = line(QStringLiteral("ねこ"));
        answer.questionWait = {QStringLiteral("12"), 2};
        // Plain text, a stamp with its own item id and a line carrying a question: together they
        // show that the fields beyond the text survive the file too.
        const QList<TalkingData> typed{line(QStringLiteral("ただいま")),
                                       line(QStringLiteral("[stamp:3]"), "3"), answer};
        {
            // The inner scope destroys this outbox before the next one opens the path, which
            // stands in for a restart.
            ChatOutbox outbox(path, kNow);
            QVERIFY(outbox.isEmpty());
            for (const TalkingData &l : typed)
                QVERIFY(outbox.add(l));
        }
        ChatOutbox reopened(path, kNow);
        QCOMPARE(written(reopened.lines()), written(typed));

        QVERIFY(reopened.removeFirst());
        // A second outbox reads the path while the first is still alive, so the removal must
        // already be on disk when removeFirst returns.
        QCOMPARE(written(ChatOutbox(path, kNow).lines()), written(typed.mid(1)));
        QVERIFY(reopened.removeFirst());
        QVERIFY(reopened.removeFirst());
        // Three lines were added and three removed; a further removal on the empty outbox reports
        // false.
        QVERIFY(!reopened.removeFirst());
        QVERIFY(ChatOutbox(path, kNow).isEmpty());
        // An outbox emptied by removals must still leave a readable file or none, never one that
        // gets set aside.
        QCOMPARE(QDir(dir.path()).entryList({QStringLiteral("*.broken-*")}), QStringList());
    }

    void boundsRefuseALine_data()
    {
        QTest::addColumn<int>("waiting");
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("taken");
        QTest::newRow("the last line that fits") << ChatOutbox::kMaxLines - 1 << 10 << true;
        QTest::newRow("one line too many") << ChatOutbox::kMaxLines << 10 << false;
        // The text alone is as long as the whole file may be, so the JSON around it pushes the
        // record over the limit even with nothing waiting.
        QTest::newRow("a line larger than the file may be") << 0 << int(ChatOutbox::kMaxFileBytes) << false;
    }

    void boundsRefuseALine()
    {
        QFETCH(int, waiting);
        QFETCH(int, length);
        QFETCH(bool, taken);
        QTemporaryDir dir;
        const QString path = dir.filePath(ChatOutbox::kFileName);
        ChatOutbox outbox(path, kNow);
        for (int i = 0; i < waiting; ++i)
            QVERIFY(outbox.add(line(QString::number(i))));
        const QByteArray before = contents(path);
        // The expectation is registered before the call that logs, and only for refusals, because
        // Qt Test fails a test whose expected message never arrives.
        if (!taken)
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression(QStringLiteral("^outbox: a line of .* refused")));
        QCOMPARE(outbox.add(line(QString(length, u'x'))), taken);
        QCOMPARE(outbox.lines().size(), waiting + (taken ? 1 : 0));
        if (!taken)
            QCOMPARE(contents(path), before);
        // Reading the file afresh shows that memory and disk agree whether the line was taken or
        // refused.
        QCOMPARE(ChatOutbox(path, kNow).lines().size(), outbox.lines().size());
    }

    void lineIsNotTakenWhenTheFileCannotBeWritten()
    {
        QTemporaryDir dir;
        // A folder that cannot be made: a file stands where it would be.
        QFile blocker(dir.filePath(QStringLiteral("data")));
        // Opening for writing creates the file, which then occupies the name the outbox needs for
        // its folder.
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        ChatOutbox outbox(dir.filePath(QStringLiteral("data/outbox.json")), kNow);
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("^outbox: could not write")));
        QVERIFY(!outbox.add(line(QStringLiteral("とどかない"))));
        QVERIFY(outbox.isEmpty());
    }

    void unreadableFileIsSetAside_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("problem");
        const QByteArray good = JsonMapper::toJson(line(QStringLiteral("a")));
        QByteArrayList tooMany;
        // The inclusive bound makes kMaxLines + 1 records, the smallest count that is too many.
        for (int i = 0; i <= ChatOutbox::kMaxLines; ++i)
            tooMany.append(good);
        QTest::newRow("cut short") << QByteArray("[") + good << "";
        QTest::newRow("an object, not a list") << good << "not a list";
        QTest::newRow("a number for a line") << QByteArray("[1]") << "line 0 is malformed";
        QTest::newRow("a line without its text")
            << QByteArray(R"([{"item_id":"3"}])") << "line 0 is malformed";
        QTest::newRow("a text that is a number") << QByteArray("[") + good + R"(,{"value":3}])"
                                                 << "line 1 is malformed";
        QTest::newRow("more lines than are kept")
            << "[" + tooMany.join(',') + "]"
            << QStringLiteral("more than %1 lines").arg(ChatOutbox::kMaxLines);
        // Trailing spaces are valid JSON whitespace, so the size alone can be the reason for
        // rejecting this otherwise good list.
        QTest::newRow("larger than the cap")
            << "[" + good + "]" + QByteArray(ChatOutbox::kMaxFileBytes, ' ')
            << QStringLiteral("larger than %1 bytes").arg(ChatOutbox::kMaxFileBytes);
    }

    void unreadableFileIsSetAside()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, problem);
        QTemporaryDir dir;
        const QString path = dir.filePath(ChatOutbox::kFileName);
        {
            // Leaving the scope closes the file and flushes its bytes before the outbox reads
            // them.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        }
        // The reason is escaped so that it matches literally inside the pattern.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^outbox: .* could not be read \\(.*") +
                                                QRegularExpression::escape(problem)));
        ChatOutbox outbox(path, kNow);
        QVERIFY(outbox.isEmpty());
        // The original path must be free again: the file is moved aside, not copied.
        QVERIFY(!QFile::exists(path));
        const QString aside = path + QStringLiteral(".broken-20270102184800");
        QCOMPARE(contents(aside), bytes);
        // The next line starts a fresh file, and the kept one stays as it was.
        QVERIFY(outbox.add(line(QStringLiteral("また"))));
        QCOMPARE(ChatOutbox(path, kNow).lines().size(), 1);
        QCOMPARE(contents(aside), bytes);
    }
};

QTEST_GUILESS_MAIN(TestChatOutbox)
#include "tst_chat_outbox.moc"
