// Input limits, the text test of the restore code, and the small decorations.
#include "tests/support/TestEngine.h"
#include "ui/InputTextLimit.h"
#include "ui/Validate.h"

#include <QQuickItem>
#include <QTest>

class TestSmallWidgets : public QObject
{
    Q_OBJECT

private slots:
    // Kana alone do not pass, but a single digit, ASCII letter or mark among them is enough. Width
    // matters for letters and not for digits: a full-width digit counts and a full-width letter
    // does not. Blank and empty texts give false.
    void alphabetNumeric_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("expected");
        QTest::newRow("three hiragana") << QStringLiteral("あいう") << false;
        QTest::newRow("hiragana and digit") << QStringLiteral("あ1") << true;
        QTest::newRow("full-width digit") << QStringLiteral("あ１") << true;
        QTest::newRow("hash") << QStringLiteral("#") << true;
        QTest::newRow("single space") << QStringLiteral(" ") << false;
        QTest::newRow("tab is no mark") << QStringLiteral("\t") << false;
        QTest::newRow("backslash") << QStringLiteral("\\") << true;
        QTest::newRow("double quote") << QStringLiteral("\"") << true;
        QTest::newRow("full-width letter") << QStringLiteral("Ａ") << false;
        QTest::newRow("kana and letter") << QStringLiteral("かb") << true;
        QTest::newRow("empty") << QString() << false;
    }
    void alphabetNumeric()
    {
        QFETCH(QString, text);
        QFETCH(bool, expected);
        TestEngine t;
        QCOMPARE(Validate::IsAlphabetNumeric(text), expected);
    }

    // A full-width character counts as two bytes, a half-width one as one, half-width kana
    // included. Nine full-width characters are 18 bytes and lose one. One letter and seven kana
    // make 15, and an eighth kana would make 17, so it is dropped whole and the odd byte stays
    // unused.
    void submitCutsToSixteenBytes_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("nine full-width")
            << QStringLiteral("あいうえおかきくけ") << QStringLiteral("あいうえおかきく");
        QTest::newRow("fits") << QStringLiteral("abcdefghijklmnop") << QStringLiteral("abcdefghijklmnop");
        QTest::newRow("odd byte left")
            << QStringLiteral("aあいうえおかきく") << QStringLiteral("aあいうえおかき");
        QTest::newRow("half-width kana")
            << QStringLiteral("ｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿﾀﾁ") << QStringLiteral("ｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿﾀ");
    }
    void submitCutsToSixteenBytes()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        // The limit reaches the text through the property's name, so a bare object with a dynamic
        // "text" property serves as the field.
        QObject field;
        field.setProperty("text", typed);
        InputTextLimit limit;
        limit.setField(&field);
        limit.OnSubmit();
        QCOMPARE(field.property("text").toString(), kept);
    }

    void rotateTurnsHundredDegreesASecond()
    {
        TestEngine t;
        auto spinner = t.create("Rotate { width: 40; height: 40 }");
        QVERIFY(spinner);
        auto *item = qobject_cast<QQuickItem *>(spinner.get());
        item->setParentItem(t.window().contentItem());
        t.advance(1.0);
        QVERIFY2(qAbs(item->property("angle").toDouble() - 100.0) < 2.0,
                 qPrintable(QString::number(item->property("angle").toDouble())));
        t.advance(3.0);
        // Four seconds have passed in all, which is 400 degrees, and the angle starts again at
        // 360: 400 - 360 = 40. The two degrees of tolerance stand for 0.02 seconds of turning.
        QVERIFY(qAbs(item->property("angle").toDouble() - 40.0) < 2.0);

        // Hidden, it stops: the clock jumps and the angle stays.
        item->setVisible(false);
        const double stopped = item->property("angle").toDouble();
        // A spinner still turning would go 1000 degrees further and end near 320, so an unchanged
        // angle cannot come about by chance.
        t.advance(10.0);
        QCOMPARE(item->property("angle").toDouble(), stopped);
    }
};

QTEST_MAIN(TestSmallWidgets)
#include "tst_small_widgets.moc"
