/*
 * Pins down, byte for byte, how JsonMapper writes Qt gadgets as compact JSON, and how it reads
 * JSON back into them. Small gadget structs serve as subjects, and the slots ending in _data
 * supply rows that QtTest feeds one by one to the slot of the same name. The reading tests mostly
 * write the record out again and compare texts, so they rest on the writing tests being right. A
 * value of the wrong type logs a warning and makes the read return false, yet the members that do
 * fit are still filled.
 */
#include "platform/json/JsonMapper.h"

#include <cmath>
#include <limits>
#include <QDateTime>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTest>

namespace {

// Nested inside Record. Its default of "0" for question_id lets a test tell an untouched member
// from one that was cleared.
struct Question
{
    // Q_GADGET leaves the access at private, so each struct here opens a public section again
    // before its fields. Without it, brace initialisation such as Item{...} would not compile.
    Q_GADGET
    Q_PROPERTY(QString question_id MEMBER question_id)
    Q_PROPERTY(int count MEMBER count)
public:
    QString question_id = QStringLiteral("0");
    int count = 0;
    // moc's generated write for a MEMBER property compares the old and new value before assigning,
    // so a type that Record holds as a property needs this operator.
    friend bool operator==(const Question &, const Question &) = default;
};

struct Item
{
    Q_GADGET
    Q_PROPERTY(QString item_id MEMBER item_id)
    Q_PROPERTY(QString title MEMBER title)
public:
    QString item_id;
    QString title;
    friend bool operator==(const Item &, const Item &) = default;
};

// Members deliberately out of alphabetical order, so a sorted writer shows.
struct Record
{
    // The meta-object lists properties in the order of these macros, and the fields below follow
    // the same order. Adding or moving one also changes kDefaultRecord and the long literal in
    // writesEveryMemberInDeclarationOrder.
    Q_GADGET
    Q_PROPERTY(QString user_id MEMBER user_id)
    Q_PROPERTY(int event_id MEMBER event_id)
    Q_PROPERTY(QString chara_id MEMBER chara_id)
    Q_PROPERTY(bool isRemind MEMBER isRemind)
    Q_PROPERTY(double ratio MEMBER ratio)
    Q_PROPERTY(qint64 big MEMBER big)
    Q_PROPERTY(Question questionWait MEMBER questionWait)
    Q_PROPERTY(QList<Item> items MEMBER items)
    Q_PROPERTY(QStringList tags MEMBER tags)
    Q_PROPERTY(QList<int> numbers MEMBER numbers)
public:
    QString user_id;
    // Defaults such as 7, "1" and 0.5 differ from what an empty value would give, so a member
    // wrongly reset to zero shows up in the comparison.
    int event_id = 7;
    QString chara_id = QStringLiteral("1");
    bool isRemind = false;
    double ratio = 0.5;
    qint64 big = 0;
    Question questionWait;
    QList<Item> items;
    QStringList tags;
    QList<int> numbers;
};

struct Text
{
    Q_GADGET
    Q_PROPERTY(QString text MEMBER text)
public:
    QString text;
};

struct Number
{
    Q_GADGET
    Q_PROPERTY(double value MEMBER value)
public:
    double value = 0;
};

// moc reads this file too: raw strings here hold no backslash and balanced braces.
struct Ratio
{
    // A float needs its own case: 0.1f widened to double has the shortest form
    // 0.10000000149011612, not 0.1.
    Q_GADGET
    Q_PROPERTY(float value MEMBER value)
public:
    float value = 0;
};

// QDateTime has no JSON form in the mapper. The plain name beside it shows that the other member
// still gets through.
struct Moment
{
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QDateTime at MEMBER at)
public:
    QString name;
    QDateTime at;
};

// What a default Record is written as. The reading rows derive their expected text from a copy by
// replacing one fragment, and QByteArray::replace does nothing when the fragment is not found, so
// an edit here must be carried into those rows.
const QByteArray kDefaultRecord =
    R"({"user_id":"","event_id":7,"chara_id":"1","isRemind":false,"ratio":0.5,"big":0,"questionWait":{"question_id":"0","count":0},"items":[],"tags":[],"numbers":[]})";

// Moves every member off its default and includes values that are easily lost: a negative int,
// text outside ASCII and null strings inside both lists.
Record filledRecord()
{
    Record r;
    r.user_id = QStringLiteral("u-42");
    r.event_id = -3;
    r.chara_id = QStringLiteral("【名前】さん");
    r.isRemind = true;
    r.ratio = 0.1;
    // 9223372036854775807 needs 63 bits while a double holds 53 exactly, so the value survives
    // only if integers stay integers both when written and when read.
    r.big = std::numeric_limits<qint64>::max();
    r.questionWait.question_id = QStringLiteral("12");
    r.questionWait.count = 2;
    r.items = {Item{QStringLiteral("1"), QStringLiteral("おはよう")}, Item{QStringLiteral("2"), QString()}};
    r.tags = {QStringLiteral("a"), QString(), QStringLiteral("🌸")};
    r.numbers = {1, -2, 3};
    return r;
}

} // namespace

class JsonMapperTest : public QObject
{
    Q_OBJECT
private slots:
    void writesEveryMemberInDeclarationOrder()
    {
        QCOMPARE(JsonMapper::toJson(Record{}), kDefaultRecord);
        QCOMPARE(
            JsonMapper::toJson(filledRecord()),
            QByteArray(
                R"({"user_id":"u-42","event_id":-3,"chara_id":"【名前】さん","isRemind":true,"ratio":0.1,"big":9223372036854775807,"questionWait":{"question_id":"12","count":2},"items":[{"item_id":"1","title":"おはよう"},{"item_id":"2","title":""}],"tags":["a","","🌸"],"numbers":[1,-2,3]})"));
    }

    // The literal column holds the JSON string with its quotes, and C++ escaping comes on top of
    // it. The text \o/ is expected as \\o/ in the JSON, with the slash left bare.
    void escapesStrings_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("literal");
        QTest::newRow("quote and backslash")
            << QStringLiteral("say \"hi\" \\o/") << QByteArray("\"say \\\"hi\\\" \\\\o/\"");
        QTest::newRow("named controls")
            << QStringLiteral("a\nb\rc\td\be\ff") << QByteArray("\"a\\nb\\rc\\td\\be\\ff\"");
        QTest::newRow("other controls")
            << QString(QChar(1)) + QChar(0x1f) + QChar(0) << QByteArray("\"\\u0001\\u001f\\u0000\"");
        // JSON demands escapes only below U+0020, so U+007F goes out raw.
        QTest::newRow("delete and above stay") << QStringLiteral("\x7f~") << QByteArray("\"\x7f~\"");
        QTest::newRow("japanese") << QStringLiteral("ピルナ＼") << QByteArray("\"ピルナ＼\"");
        QTest::newRow("non-BMP") << QStringLiteral("x🌸y😀") << QByteArray("\"x🌸y😀\"");
        QTest::newRow("half a surrogate pair")
            << QStringLiteral("a") + QChar(0xD83C) + QStringLiteral("b") + QChar(0xDF38)
            << QByteArray("\"a\\ud83cb\\udf38\"");
        QTest::newRow("entities stay text") << QStringLiteral("&lt;&#x2F;") << QByteArray("\"&lt;&#x2F;\"");
    }

    void escapesStrings()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, literal);
        const QByteArray json = JsonMapper::toJson(Text{text});
        QCOMPARE(json, "{\"text\":" + literal + "}");
        // Any standard reader must get the same text back.
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(json, &error);
        QCOMPARE(error.error, QJsonParseError::NoError);
        QCOMPARE(document.object().value(QStringLiteral("text")).toString(), text);
    }

    // Doubles are expected in the shortest form that reads back to the same value. JSON has no
    // infinity or NaN, so those become null.
    void writesNumbers_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QByteArray>("literal");
        QTest::newRow("whole") << 3.0 << QByteArray("3");
        QTest::newRow("shortest fraction") << 0.1 << QByteArray("0.1");
        QTest::newRow("negative") << -2.5 << QByteArray("-2.5");
        QTest::newRow("large") << 1e300 << QByteArray("1e+300");
        // The smallest positive double; the single digit 5 is enough to identify it.
        QTest::newRow("tiny") << 5e-324 << QByteArray("5e-324");
        QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << QByteArray("null");
        QTest::newRow("nan") << std::nan("") << QByteArray("null");
    }

    void writesNumbers()
    {
        QFETCH(double, value);
        QFETCH(QByteArray, literal);
        const QByteArray json = JsonMapper::toJson(Number{value});
        QCOMPARE(json, "{\"value\":" + literal + "}");
        // No row uses -1, so finding it afterwards proves that the member was not written.
        Number back{-1};
        QVERIFY(JsonMapper::fromJson(json, back));
        // QCOMPARE compares doubles with a small tolerance. The exact digits are covered by the
        // text comparison above.
        if (std::isfinite(value))
            QCOMPARE(back.value, value);
        else
            QCOMPARE(back.value, -1.0); // null keeps the member
    }

    void writesFloatsAtTheirOwnPrecision()
    {
        QCOMPARE(JsonMapper::toJson(Ratio{0.1f}), QByteArray("{\"value\":0.1}"));
        Ratio back;
        QVERIFY(JsonMapper::fromJson(JsonMapper::toJson(Ratio{0.3f}), back));
        QCOMPARE(back.value, 0.3f);
    }

    // A member type without a JSON form is not dropped silently.
    void membersWithoutAJsonFormAreReported()
    {
        const Moment moment{QStringLiteral("a"), QDateTime(QDate(2026, 4, 1), QTime(9, 0))};
        // ignoreMessage has to come before the call that logs, and the test fails if the announced
        // message never arrives.
        QTest::ignoreMessage(
            QtWarningMsg, QRegularExpression(QStringLiteral("no JSON form for a value of type QDateTime")));
        QCOMPARE(JsonMapper::toJson(moment), QByteArray("{\"name\":\"a\",\"at\":null}"));

        Moment back;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(
                                               "Moment\\.at has the type QDateTime which cannot be read")));
        // One unreadable member makes the whole call return false but neither stops nor undoes the
        // rest: name is still set to b.
        QVERIFY(!JsonMapper::fromJson(QByteArray("{\"name\":\"b\",\"at\":\"2026-04-01\"}"), back));
        QCOMPARE(back.name, QStringLiteral("b"));
        QVERIFY(back.at.isNull());
    }

    void readsBackWhatItWrote()
    {
        const Record original = filledRecord();
        Record back;
        QVERIFY(JsonMapper::fromJson(JsonMapper::toJson(original), back));
        // Record has no equality operator, so the two are compared through their texts. The checks
        // below look at the members directly and do not depend on the writer.
        QCOMPARE(JsonMapper::toJson(back), JsonMapper::toJson(original));
        QCOMPARE(back.items.size(), 2);
        QCOMPARE(back.items[0].title, QStringLiteral("おはよう"));
        QCOMPARE(back.big, std::numeric_limits<qint64>::max());
    }

    // Each row gives the input, the expected return value, the warning and the record's text
    // afterwards. Rows that expect true have no warning, and rows that expect false have exactly
    // one.
    void readsMembers_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("clean");
        QTest::addColumn<QString>("warning"); // pattern of the expected log line, empty for none
        QTest::addColumn<QByteArray>("expected");

        QTest::newRow("empty object keeps defaults")
            << QByteArray("{}") << true << QString() << kDefaultRecord;
        QTest::newRow("unknown members are ignored")
            << QByteArray(R"({"other":1,"user_id":"x"})") << true << QString()
            << QByteArray(kDefaultRecord).replace(R"("user_id":"")", R"("user_id":"x")");
        // null counts as absent, not as a wrong type, for a string, a nested record and a list
        // alike.
        QTest::newRow("null keeps the default")
            << QByteArray(R"({"chara_id":null,"questionWait":null,"items":null})") << true << QString()
            << kDefaultRecord;
        QTest::newRow("number for a string")
            << QByteArray(R"({"chara_id":5,"user_id":"x"})") << false
            << QStringLiteral("Record\\.chara_id expects QString but JSON has a number")
            << QByteArray(kDefaultRecord).replace(R"("user_id":"")", R"("user_id":"x")");
        QTest::newRow("string for an int")
            << QByteArray(R"({"event_id":"3"})") << false
            << QStringLiteral("Record\\.event_id expects int but JSON has a string") << kDefaultRecord;
        QTest::newRow("fraction for an int")
            << QByteArray(R"({"event_id":2.5})") << false << QStringLiteral("Record\\.event_id expects int")
            << kDefaultRecord;
        // 4294967296 is 2 to the power of 32. Cut down to 32 bits it would turn into 0, so the
        // range has to be checked before the value is stored.
        QTest::newRow("int out of range")
            << QByteArray(R"({"event_id":4294967296})") << false
            << QStringLiteral("Record\\.event_id expects int") << kDefaultRecord;
        QTest::newRow("whole number in a double member")
            << QByteArray(R"({"ratio":2})") << true << QString()
            << QByteArray(kDefaultRecord).replace(R"("ratio":0.5)", R"("ratio":2)");
        QTest::newRow("string for a bool")
            << QByteArray(R"({"isRemind":"true"})") << false
            << QStringLiteral("Record\\.isRemind expects bool") << kDefaultRecord;
        // The warning names the full path to the member. The column is a regular expression, hence
        // the escaped dots and, further down, the escaped brackets.
        QTest::newRow("nested member of the wrong type keeps its siblings")
            << QByteArray(R"({"questionWait":{"question_id":"9","count":"2"}})") << false
            << QStringLiteral("Record\\.questionWait\\.count expects int but JSON has a string")
            << QByteArray(kDefaultRecord).replace(R"("question_id":"0")", R"("question_id":"9")");
        // The gap before Question lets a type name with a namespace in front match too.
        QTest::newRow("array for a nested record")
            << QByteArray(R"({"questionWait":[]})") << false
            << QStringLiteral("Record\\.questionWait expects .*Question but JSON has an array")
            << kDefaultRecord;
        // An empty object is a valid element: {} still adds an Item, with its members at their
        // defaults.
        QTest::newRow("list of records, members missing")
            << QByteArray(R"({"items":[{"item_id":"4"},{}]})") << true << QString()
            << QByteArray(kDefaultRecord)
                   .replace(R"("items":[])",
                            R"("items":[{"item_id":"4","title":""},{"item_id":"","title":""}])");
        // One bad plain element rejects the list, so tags stays [] although "a" was fine. The
        // numbers list beside it is read as usual.
        QTest::newRow("list element of the wrong type keeps the whole list")
            << QByteArray(R"({"tags":["a",1],"numbers":[1,2]})") << false
            << QStringLiteral("Record\\.tags\\[1\\] expects QString but JSON has a number")
            << QByteArray(kDefaultRecord).replace(R"("numbers":[])", R"("numbers":[1,2])");
        // Here the element itself is an object, so the fault stays inside it: the entry is added
        // with item_id "4", and only title keeps its default.
        QTest::newRow("record inside a list keeps its good members")
            << QByteArray(R"({"items":[{"item_id":"4","title":false}]})") << false
            << QStringLiteral("Record\\.items\\[0\\]\\.title expects QString but JSON has a bool")
            << QByteArray(kDefaultRecord).replace(R"("items":[])", R"("items":[{"item_id":"4","title":""}])");
        QTest::newRow("object for a list")
            << QByteArray(R"({"numbers":{}})") << false
            << QStringLiteral("Record\\.numbers expects QList<int> but JSON has an object") << kDefaultRecord;
        QTest::newRow("not an object")
            << QByteArray("[1,2]") << false << QStringLiteral("a Record record needs a JSON object")
            << kDefaultRecord;
        // Text that does not parse gives the same warning as JSON of another kind, and nothing
        // from its readable start reaches the record.
        QTest::newRow("broken text") << QByteArray("{\"user_id\":\"x\"") << false
                                     << QStringLiteral("a Record record needs a JSON object")
                                     << kDefaultRecord;
    }

    void readsMembers()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, clean);
        QFETCH(QString, warning);
        QFETCH(QByteArray, expected);
        if (!warning.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
        // The pattern matches any text, so a second or unexpected warning fails the row. The one
        // announced above is consumed before this rule applies.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
        Record record;
        QCOMPARE(JsonMapper::fromJson(json, record), clean);
        QCOMPARE(JsonMapper::toJson(record), expected);
    }

    // The two kinds of member behave differently. The list of two is replaced by one new Item,
    // whose item_id is empty rather than the old "1", while questionWait is filled in place.
    void readingReplacesAListAndFillsOverExistingValues()
    {
        Record record = filledRecord();
        QVERIFY(JsonMapper::fromJson(QByteArray(R"({"items":[{"title":"t"}],"questionWait":{"count":5}})"),
                                     record));
        QCOMPARE(record.items.size(), 1);
        QCOMPARE(record.items[0].item_id, QString());
        QCOMPARE(record.items[0].title, QStringLiteral("t"));
        // Members absent from the nested object keep what the record held.
        QCOMPARE(record.questionWait.question_id, QStringLiteral("12"));
        QCOMPARE(record.questionWait.count, 5);
        QCOMPARE(record.user_id, QStringLiteral("u-42"));
    }
};

// Nothing here needs a GUI, so a plain QCoreApplication is enough. The moc include below is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(JsonMapperTest)
#include "tst_json_mapper.moc"
