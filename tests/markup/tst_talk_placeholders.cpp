/*
 * Checks how the name placeholder in a talk line is filled from the stored user name, and which
 * lines ask for the favourite food. Each row may store a name, then fills one line and compares
 * the result.
 */
#include "net/chat/TalkPlaceholders.h"
#include "store/DataSave.h"
#include "store/PrefKeys.h"
#include "tests/support/TestEngine.h"

#include <QTest>

class TalkPlaceholdersTest : public QObject
{
    Q_OBJECT

private slots:
    void fillsName_data();
    void fillsName();
};

void TalkPlaceholdersTest::fillsName_data()
{
    // Kept apart from the name because a stored empty name and no stored name give different
    // results.
    QTest::addColumn<bool>("stored");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("filled");

    QTest::newRow("stored name") << true << "はなこ"
                                 << "【名前】さん、おはよう"
                                 << "はなこさん、おはよう";
    QTest::newRow("every occurrence") << true << "はなこ"
                                      << "【名前】さん！【名前】さん？"
                                      << "はなこさん！はなこさん？";
    QTest::newRow("no name stored") << false << ""
                                    << "【名前】さん、おかえり"
                                    << "名無しさん、おかえり";
    QTest::newRow("stored empty name stays empty") << true << ""
                                                   << "【名前】さん"
                                                   << "さん";
    // The placeholder is replaced only together with the さん after it.
    QTest::newRow("without さん untouched") << true << "はなこ"
                                            << "【名前】だよ"
                                            << "【名前】だよ";
    // The nickname field takes ten characters; a longer stored name is cut as it would have been.
    QTest::newRow("over-long stored name cut")
        << true << QString(400, QChar(u'あ')) << "【名前】さん、おはよう"
        << QString(10, QChar(u'あ')) + "さん、おはよう";
    QTest::newRow("ten characters kept") << true << "あいうえおかきくけこ"
                                         << "【名前】さん"
                                         << "あいうえおかきくけこさん";
    // Nine kana and two emoji of two UTF-16 units each make 13 units. A cut at ten would split the
    // first emoji, so it goes as a whole and nine characters remain.
    QTest::newRow("cut never halves a pair") << true << "あいうえおかきくけ😀😀"
                                             << "【名前】さん"
                                             << "あいうえおかきくけさん";
    QTest::newRow("plain line") << true << "はなこ"
                                << "こんにちは"
                                << "こんにちは";
}

void TalkPlaceholdersTest::fillsName()
{
    QFETCH(bool, stored);
    QFETCH(QString, name);
    QFETCH(QString, line);
    QFETCH(QString, filled);

    // Made anew for each row: the row without a name follows rows that stored one and relies on
    // starting with none.
    TestEngine test;
    if (stored)
        DataSave::SaveDataWithTypeString(PrefKeys::UserName, name);
    QCOMPARE(TalkPlaceholders::fillNameSan(line), filled);
    QVERIFY(TalkPlaceholders::needsFood(QStringLiteral("【好きな食べ物】は？")));
    // None of the lines in the table has the food placeholder, the name placeholder alone must not
    // count as one.
    QVERIFY(!TalkPlaceholders::needsFood(line));
}

QTEST_MAIN(TalkPlaceholdersTest)
#include "tst_talk_placeholders.moc"
