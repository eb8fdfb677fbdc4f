/*
 * Turns the emoji in a line of text into inline images and renders those images on request.
 * inlineEmoji splits the line into emoji and plain characters, measures each emoji with
 * layoutExtent and writes an image tag whose address comes from source. That address carries pixel
 * size, scale and text; the engine passes them as the id to requestImage, which lays out the same
 * text in the same font, scaled up. The address format in source and the split in requestImage
 * must change together.
 */
#include "talk/TalkGlyphs.h"

#include <QGuiApplication>
#include <QPainter>
#include <QQmlEngine>
#include <QTextLayout>

namespace {

// Code points that draw as emoji without a variation selector, outside the blocks of pictographs.
constexpr char32_t kPresentation[][2] = {
    {0x231A, 0x231B},   {0x23E9, 0x23EC},   {0x23F0, 0x23F0},   {0x23F3, 0x23F3},   {0x25FD, 0x25FE},
    {0x2614, 0x2615},   {0x2648, 0x2653},   {0x267F, 0x267F},   {0x2693, 0x2693},   {0x26A1, 0x26A1},
    {0x26AA, 0x26AB},   {0x26BD, 0x26BE},   {0x26C4, 0x26C5},   {0x26CE, 0x26CE},   {0x26D4, 0x26D4},
    {0x26EA, 0x26EA},   {0x26F2, 0x26F3},   {0x26F5, 0x26F5},   {0x26FA, 0x26FA},   {0x26FD, 0x26FD},
    {0x2705, 0x2705},   {0x270A, 0x270B},   {0x2728, 0x2728},   {0x274C, 0x274C},   {0x274E, 0x274E},
    {0x2753, 0x2755},   {0x2757, 0x2757},   {0x2795, 0x2797},   {0x27B0, 0x27B0},   {0x27BF, 0x27BF},
    {0x2B1B, 0x2B1C},   {0x2B50, 0x2B50},   {0x2B55, 0x2B55},   {0x1F004, 0x1F004}, {0x1F0CF, 0x1F0CF},
    {0x1F18E, 0x1F18E}, {0x1F191, 0x1F19A}, {0x1F1E6, 0x1F1FF}, {0x1F300, 0x1FAFF},
};

bool drawsAsEmoji(char32_t c)
{
    // Both ends belong to a range, so a single code point is listed twice.
    for (const auto &range : kPresentation)
        if (c >= range[0] && c <= range[1])
            return true;
    return false;
}

// What joins the code point before it into one emoji: variation selector 16, keycap, skin tones,
// tags.
bool extendsEmoji(char32_t c)
{
    return c == 0xFE0F || c == 0x20E3 || (c >= 0x1F3FB && c <= 0x1F3FF) || (c >= 0xE0020 && c <= 0xE007F);
}

bool isRegionalIndicator(char32_t c)
{
    return c >= 0x1F1E6 && c <= 0x1F1FF;
}

// The caller owns the layout: requestImage draws it after measuring, and inlineEmoji reuses one
// for all its emoji.
QSize layoutExtent(const QString &text, const QFont &font, QTextLayout &layout)
{
    // Laid out as a Text item lays out one line, so the picture has the size the text had.
    layout.setText(text);
    layout.setFont(font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    // Wide enough that the text does not wrap; the real width is read from the line afterwards.
    line.setLineWidth(1e6);
    layout.endLayout();
    // Rounded up so that a fraction of a pixel is not cut off: 20.3 becomes 21.
    return QSize(qCeil(line.naturalTextWidth()), qCeil(line.height()));
}

} // namespace

QFont emojiFont(int pixelSize)
{
    QFont font = QGuiApplication::font();
    // The colour font first: the text fonts also hold outline shapes of many emoji (☀, ⭐, ✈).
    font.setFamilies({QStringLiteral("Noto Color Emoji"), font.family()});
    // A pixel size must be above zero, and toInt in requestImage gives 0 for a number it cannot
    // read.
    font.setPixelSize(qMax(1, pixelSize));
    return font;
}

QUrl TalkGlyphs::source(const QString &text, int pixelSize, int scale) const
{
    if (QQmlEngine *qml = qmlEngine(this); qml && !qml->imageProvider(kProviderName))
        qml->addImageProvider(kProviderName, new TalkGlyphPictures);
    QUrl address;
    address.setScheme(QStringLiteral("image"));
    address.setHost(kProviderName);
    // The text is filled in last, so a "%1" inside it is not taken for a place marker. It also
    // ends the path, where requestImage can put its slashes back.
    address.setPath(QStringLiteral("/%1/%2/%3").arg(pixelSize).arg(qMax(1, scale)).arg(text));
    return address;
}

QString TalkGlyphs::inlineEmoji(const QString &text, int pixelSize, int scale) const
{
    // In UCS-4 each code point is one element, so the index steps below never land inside a
    // surrogate pair.
    const QList<uint> points = text.toUcs4();
    const qsizetype count = points.size();
    const auto startsEmoji = [&](qsizetype i) {
        // U+2600 is not in the table, but followed by U+FE0F it counts as an emoji.
        return drawsAsEmoji(points[i]) || (i + 1 < count && points[i + 1] == 0xFE0F);
    };
    // Most lines have none: they cost one look at each character.
    qsizetype first = 0;
    while (first < count && !startsEmoji(first))
        ++first;
    if (first == count)
        return {};

    QString styled;
    QTextLayout measure;
    const QFont font = emojiFont(pixelSize);
    for (qsizetype i = 0; i < count;) {
        if (!startsEmoji(i)) {
            // The result is read as markup, so a "<" in the line must be escaped and a line break
            // needs its own tag.
            styled +=
                points[i] == u'\n'
                    ? QStringLiteral("<br>")
                    : QString::fromUcs4(reinterpret_cast<const char32_t *>(&points[i]), 1).toHtmlEscaped();
            ++i;
            continue;
        }
        // One emoji: its modifiers, a flag's second letter, and whatever a zero-width joiner adds.
        qsizetype end = i + 1;
        // Takes at most one partner, so four regional indicators in a row become two flags.
        if (isRegionalIndicator(points[i]) && end < count && isRegionalIndicator(points[end]))
            ++end;
        // A joiner takes the code point after it along: for person, joiner, computer, end goes
        // from 1 to 3 and all three make one picture.
        while (end < count && (extendsEmoji(points[end]) || points[end] == 0x200D))
            end += points[end] == 0x200D ? 2 : 1;
        // A joiner at the very end of the text moves end one past the last element.
        end = qMin(end, count);
        const QString emoji = QString::fromUcs4(reinterpret_cast<const char32_t *>(&points[i]), end - i);
        const QSize extent = layoutExtent(emoji, font, measure);
        // Width and height are the unscaled ones; scale only makes the picture behind them finer.
        styled += QStringLiteral("<img src=\"%1\" width=\"%2\" height=\"%3\" align=\"middle\">")
                      .arg(source(emoji, pixelSize, scale).toString(QUrl::FullyEncoded))
                      .arg(extent.width())
                      .arg(extent.height());
        i = end;
    }
    return styled;
}

QImage TalkGlyphPictures::requestImage(const QString &id, QSize *size, const QSize &)
{
    const QStringList parts = id.split(QLatin1Char('/'));
    QImage picture;
    if (parts.size() >= 3) {
        const int scale = qMax(1, parts.at(1).toInt());
        // Size 24 at scale 2 is laid out at 48 pixels.
        const QFont font = emojiFont(parts.at(0).toInt() * scale);
        QTextLayout layout;
        const QSize extent = layoutExtent(parts.mid(2).join(QLatin1Char('/')), font, layout);
        // A text without extent leaves the picture null, as does an id with fewer than three
        // parts.
        if (!extent.isEmpty()) {
            picture = QImage(extent, QImage::Format_ARGB32_Premultiplied);
            // A new QImage holds uninitialised pixels, which would show around the glyph.
            picture.fill(Qt::transparent);
            QPainter painter(&picture);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            layout.draw(&painter, QPointF());
        }
    }
    if (size)
        *size = picture.size();
    return picture;
}
