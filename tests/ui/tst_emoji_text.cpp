// Emoji in a line of text draw from the colour font, as one picture per emoji, whatever the
// text font holds; a line without emoji stays plain text.
#include "talk/TalkGlyphs.h"
#include "tests/support/TestEngine.h"

#include <QQuickItem>
#include <QRegularExpression>
#include <QTest>

namespace {

// The emoji the styled text draws as pictures, in order.
QStringList picturesIn(const QString &styled)
{
    static const QRegularExpression image(
        QStringLiteral("<img src=\"image://talkglyph/\\d+/\\d+/([^\"]+)\""));
    QStringList found;
    for (auto it = image.globalMatch(styled); it.hasNext();)
        found.append(QUrl::fromPercentEncoding(it.next().captured(1).toUtf8()));
    return found;
}

// Pixels of the window that carry colour rather than grey ink.
int colouredPixels(const QImage &shot)
{
    int count = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            count += c.hsvSaturationF() > 0.5 && c.valueF() > 0.4;
        }
    return count;
}

} // namespace

class TestEmojiText : public QObject
{
    Q_OBJECT

private slots:
    void emojiBecomePictures_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("pictures");
        QTest::addColumn<QString>("plainPart");
        QTest::newRow("her signs are text") << "はじめまして♪ピルナだよ～☆♡" << QStringList{} << "";
        QTest::newRow("sun with selector") << "晴れ☀️だよ" << QStringList{"☀️"} << "晴れだよ";
        QTest::newRow("star without selector") << "⭐きらきら" << QStringList{"⭐"} << "きらきら";
        QTest::newRow("markup is escaped") << "<b>😊&" << QStringList{"😊"} << "&lt;b&gt;&amp;";
        QTest::newRow("skin tone stays with its hand")
            << "👍🏽👍" << QStringList{"👍🏽", "👍"} << "";
        QTest::newRow("joined family is one")
            << "👨‍👩‍👧" << QStringList{"👨‍👩‍👧"} << "";
        QTest::newRow("flag is one") << "🇯🇵🇯🇵" << QStringList{"🇯🇵", "🇯🇵"} << "";
        QTest::newRow("line break kept") << "a\n🎀" << QStringList{"🎀"} << "a<br>";
    }
    void emojiBecomePictures()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, pictures);
        QFETCH(QString, plainPart);
        TalkGlyphs glyphs;
        const QString styled = glyphs.inlineEmoji(text, 15, 2);
        QCOMPARE(picturesIn(styled), pictures);
        if (pictures.isEmpty())
            QVERIFY(styled.isEmpty());
        else
            QCOMPARE(QString(styled).remove(QRegularExpression(QStringLiteral("<img [^>]*>"))), plainPart);
    }

    // Drawn in a window: the sun a text font would draw as an outline comes in colour.
    void emojiDrawInColour()
    {
        TestEngine t({.withServices = false});
        auto text =
            t.create("Text { font.family: Theme.fontFamily; font.pixelSize: 40; textFormat: Text.StyledText;"
                     " text: TalkGlyphs.inlineEmoji('晴れ☀️', 40, 1) }");
        QVERIFY(text);
        auto *item = qobject_cast<QQuickItem *>(text.get());
        item->setParentItem(t.window().contentItem());
        t.window().resize(200, 80);
        t.window().show();
        QVERIFY(QTest::qWaitForWindowExposed(&t.window()));
        QTRY_VERIFY(colouredPixels(t.window().grabWindow()) > 100);
    }
};

QTEST_MAIN(TestEmojiText)
#include "tst_emoji_text.moc"
