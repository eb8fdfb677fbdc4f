/*
 * Checks helpers that escape text with HTML entities, test for null, cut to a byte count and
 * shorten with an ellipsis. Most slots are driven by rows from the _data slot of the same name.
 * Byte counts follow a width rule of one or two per UTF-16 code unit, and the cutting tests
 * measure their results with that same counter. The ellipsis tests begin with a fixed length and
 * go on to what fits a real font and label size.
 */
#include "platform/text/StringExtensions.h"
#include "platform/text/StringUtil.h"
#include "platform/text/TextExtension.h"

#include <memory>
#include <QFontMetricsF>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTest>

namespace {
const QString kBlossom = QStringLiteral("🌸"); // one character outside the BMP: two code units
}

class TextHelpersTest : public QObject
{
    Q_OBJECT
private slots:
    void escape_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("escaped");
        QTest::newRow("plain") << QStringLiteral("こんにちは") << QStringLiteral("こんにちは");
        // The ampersand must not be replaced after the others, or the one in a fresh &lt; would be
        // encoded again to &amp;lt;.
        QTest::newRow("every entity")
            << QStringLiteral("&\"'<>/`") << QStringLiteral("&amp;&quot;&#x27;&lt;&gt;&#x2F;&#96;");
        // This goes one way only: unescape() leaves the full-width sign as it is.
        QTest::newRow("backslash to full width") << QStringLiteral("a\\b") << QStringLiteral("a＼b");
        QTest::newRow("entity text is encoded again") << QStringLiteral("&lt;") << QStringLiteral("&amp;lt;");
        QTest::newRow("slash in a line") << QStringLiteral("1/2") << QStringLiteral("1&#x2F;2");
    }

    void escape()
    {
        QFETCH(QString, text);
        QFETCH(QString, escaped);
        QCOMPARE(StringUtil::escape(text), escaped);
    }

    void unescape_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("plain");
        QTest::newRow("every entity")
            << QStringLiteral("&amp;&quot;&#x27;&lt;&gt;&#x2F;&#96;") << QStringLiteral("&\"'<>/`");
        // The ampersand entity goes first, so an encoded entity decodes all the way.
        QTest::newRow("double encoded") << QStringLiteral("&amp;lt;b&amp;gt;") << QStringLiteral("<b>");
        QTest::newRow("full-width backslash stays") << QStringLiteral("a＼b") << QStringLiteral("a＼b");
        // &#x41; is a valid HTML reference for A but stays as it is, so unescape() is no general
        // HTML decoder.
        QTest::newRow("unknown entity stays")
            << QStringLiteral("&nbsp;&#x41;") << QStringLiteral("&nbsp;&#x41;");
        // The round trip works because the line holds no backslash and nothing that looks like an
        // entity. The text &lt; would be escaped to &amp;lt; and come back as a plain < sign.
        QTest::newRow("round trip of a user line")
            << StringUtil::escape(QStringLiteral("<i>\"1/2\" & 'x'`</i>"))
            << QStringLiteral("<i>\"1/2\" & 'x'`</i>");
    }

    void unescape()
    {
        QFETCH(QString, text);
        QFETCH(QString, plain);
        QCOMPARE(StringUtil::unescape(text), plain);
    }

    // Qt tells a null QString from an empty one: QString() is null, QStringLiteral("") is not.
    // checkNull() is true when a text exists, even an empty one.
    void nullChecks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("exists");
        QTest::addColumn<bool>("notEmpty");
        QTest::newRow("missing") << QString() << false << false;
        QTest::newRow("empty") << QStringLiteral("") << true << false;
        QTest::newRow("text") << QStringLiteral("a") << true << true;
    }

    void nullChecks()
    {
        QFETCH(QString, text);
        QFETCH(bool, exists);
        QFETCH(bool, notEmpty);
        QCOMPARE(StringUtil::checkNull(text), exists);
        QCOMPARE(StringUtil::isNotNullOrNotEmpty(text), notEmpty);
        const QString filled = StringUtil::checkNullToEmpty(text);
        // QCOMPARE treats a null and an empty QString as equal, so only this check shows that null
        // was really replaced.
        QVERIFY(!filled.isNull());
        QCOMPARE(filled, exists ? text : QStringLiteral(""));
    }

    // A code unit counts one byte up to U+0080, from U+FF61 to U+FF9F and from U+F8F0 to U+F8F3;
    // the others tested count two. These are not UTF-8 lengths: a kana counts two here and takes
    // three there.
    void byteCount_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("bytes");
        QTest::newRow("empty") << QString() << 0;
        QTest::newRow("ascii") << QStringLiteral("abc 1") << 5;
        QTest::newRow("U+0080 is one byte") << QString(QChar(0x80)) << 1;
        QTest::newRow("U+0081 is two") << QString(QChar(0x81)) << 2;
        QTest::newRow("half-width katakana") << QStringLiteral("ｱｲｳﾟ") << 4;
        // The outer characters lie just outside the block and the inner ones just inside it: 2 + 1
        // + 1 + 2 = 6. The next row works the same way.
        QTest::newRow("edges of the half-width block")
            << QString(QChar(0xFF60)) + QChar(0xFF61) + QChar(0xFF9F) + QChar(0xFFA0) << 6;
        QTest::newRow("private one-byte range")
            << QString(QChar(0xF8EF)) + QChar(0xF8F0) + QChar(0xF8F3) + QChar(0xF8F4) << 6;
        QTest::newRow("kana and full-width") << QStringLiteral("あＡ") << 4;
        // Each half of the surrogate pair counts two.
        QTest::newRow("outside the BMP") << kBlossom << 4;
    }

    void byteCount()
    {
        QFETCH(QString, text);
        QFETCH(int, bytes);
        QCOMPARE(StringExtensions::GetByteCount(text), bytes);
    }

    void substringInByte_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("cut");
        // Eight characters of two bytes fill the sixteen; the ninth would make eighteen.
        QTest::newRow("nine full-width in sixteen")
            << QStringLiteral("あいうえおかきくけ") << 16 << QStringLiteral("あいうえおかきく");
        QTest::newRow("a character crossing the limit is left out")
            << QStringLiteral("aあ") << 2 << QStringLiteral("a");
        QTest::newRow("exact fit") << QStringLiteral("aあ") << 3 << QStringLiteral("aあ");
        // 1 + 1 + 2 uses up the four bytes, so the last character is dropped although it needs
        // just one.
        QTest::newRow("mixed widths") << QStringLiteral("ｱaあｲ") << 4 << QStringLiteral("ｱaあ");
        QTest::newRow("zero") << QStringLiteral("abc") << 0 << QString();
        QTest::newRow("negative") << QStringLiteral("abc") << -1 << QString();
        // Counted by code unit, a and the first half of the pair would fit exactly, 1 + 2 = 3, and
        // leave a broken character. The pair needs 4, so it goes as a whole.
        QTest::newRow("surrogate pair kept whole")
            << QStringLiteral("a") + kBlossom << 3 << QStringLiteral("a");
        QTest::newRow("surrogate pair fits")
            << QStringLiteral("a") + kBlossom + QStringLiteral("b") << 5 << QStringLiteral("a") + kBlossom;
    }

    void substringInByte()
    {
        QFETCH(QString, text);
        QFETCH(int, limit);
        QFETCH(QString, cut);
        QCOMPARE(StringExtensions::SubstringInByte(text, limit), cut);
        QCOMPARE(StringExtensions::SafeSubstringInByte(text, limit), cut);
        // qMax covers the negative limit, where the empty result still counts 0 bytes.
        QVERIFY(StringExtensions::GetByteCount(cut) <= qMax(limit, 0));
    }

    void safeSubstringKeepsAFittingText()
    {
        const QString text = QStringLiteral("ゆい");
        // Compares the data pointers, not the characters: a text within the limit comes back
        // sharing the same buffer, without a copy.
        QCOMPARE(StringExtensions::SafeSubstringInByte(text, 16).constData(), text.constData());
    }

    // At most nine code units are kept, and a line feed ends the text earlier. Dots are added
    // whenever something was left out, even if that was only the line feed.
    void ellipsis_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("short") << QStringLiteral("おはよう") << QStringLiteral("おはよう");
        QTest::newRow("nine") << QStringLiteral("123456789") << QStringLiteral("123456789");
        QTest::newRow("ten") << QStringLiteral("1234567890") << QStringLiteral("123456789...");
        QTest::newRow("feed first") << QStringLiteral("\nabc") << QStringLiteral("...");
        QTest::newRow("feed at three") << QStringLiteral("abc\ndef") << QStringLiteral("abc...");
        QTest::newRow("feed at eight") << QStringLiteral("abcdefgh\ni") << QStringLiteral("abcdefgh...");
        QTest::newRow("feed after nine")
            << QStringLiteral("abcdefghijk\nl") << QStringLiteral("abcdefghi...");
        QTest::newRow("feed at nine in a short text")
            << QStringLiteral("abcdefghi\n") << QStringLiteral("abcdefghi...");
        // The ninth code unit is the first half of the pair, so the cut moves back to eight.
        QTest::newRow("pair across the cut")
            << QStringLiteral("12345678") + kBlossom + QStringLiteral("xyz") << QStringLiteral("12345678...");
    }

    void ellipsis()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(TextExtension::withEllipsis(text), shown);

        // A plain QObject will do, because setProperty() creates a dynamic property. The old text
        // proves that an empty string is written too.
        QObject label;
        label.setProperty("text", QStringLiteral("old"));
        TextExtension::SetTextWithEllipsis(&label, text);
        QCOMPARE(label.property("text").toString(), shown);
    }

    // The label is a real Text item; its own font and size decide what is visible.
    void ellipsisToFitTheLabel_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("columns"); // how many "M" fit the label's width
        QTest::addColumn<QString>("shown");
        QTest::newRow("fits") << QStringLiteral("MMM") << 5 << QStringLiteral("MMM");
        QTest::newRow("exactly fits") << QStringLiteral("MMMMM") << 5 << QStringLiteral("MMMMM");
        // Ends in the single character …, not in the three dots of withEllipsis(). All five
        // columns stay filled, so the ellipsis is not counted in the width that has to fit.
        QTest::newRow("cut") << QStringLiteral("MMMMMMMM") << 5 << QStringLiteral("MMMMM…");
        QTest::newRow("empty") << QString() << 5 << QString();
    }

    void ellipsisToFitTheLabel()
    {
        QFETCH(QString, text);
        QFETCH(int, columns);
        QFETCH(QString, shown);
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nText { font.pixelSize: 20 }", QUrl());
        std::unique_ptr<QObject> label(component.create());
        QVERIFY2(label, qPrintable(component.errorString()));
        const QFontMetricsF metrics(label->property("font").value<QFont>());
        // Measured with the label's own font, so the rows hold whatever font the machine has. The
        // extra pixel leaves room for rounding.
        label->setProperty("width", metrics.horizontalAdvance(QString(columns, u'M')) + 1);
        label->setProperty("height", metrics.height() + 1);

        TextExtension::SetTextWithEllipsisAlarm(label.get(), text);
        QCOMPARE(label->property("text").toString(), shown);
    }

    void wrappedLabelKeepsTheLinesThatFit()
    {
        QFont font;
        font.setPixelSize(20);
        const QFontMetricsF metrics(font);
        // Room for two lines of four M each.
        const QSizeF twoLines(metrics.horizontalAdvance(QStringLiteral("MMMM")) + 1,
                              2 * metrics.height() + 1);
        // Twelve M would wrap into three lines; the eight on the first two remain and the ellipsis
        // follows them.
        QCOMPARE(TextExtension::withEllipsisToFit(QStringLiteral("MMMMMMMMMMMM"), font, twoLines, true),
                 QStringLiteral("MMMMMMMM…"));
        // The line feed before the lost third line goes as well, so the ellipsis stands directly
        // after the last visible line.
        QCOMPARE(TextExtension::withEllipsisToFit(QStringLiteral("MM\nMM\nMM"), font, twoLines, true),
                 QStringLiteral("MM\nMM…"));
        QCOMPARE(TextExtension::withEllipsisToFit(QStringLiteral("MM\nMM"), font, twoLines, true),
                 QStringLiteral("MM\nMM"));
        // Same width but the height of a single line. Even without wrapping, the line feed starts
        // a second line, which no longer fits.
        const QSizeF oneLine(twoLines.width(), metrics.height() + 1);
        QCOMPARE(TextExtension::withEllipsisToFit(QStringLiteral("MM\nMM"), font, oneLine, false),
                 QStringLiteral("MM…"));
    }
};

// Font metrics and the Text item need a GUI application object.
QTEST_MAIN(TextHelpersTest)
#include "tst_text_helpers.moc"
