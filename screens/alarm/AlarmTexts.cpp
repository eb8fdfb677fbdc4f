/*
 * Shortens a text to its box, leaving one that fits whole untouched.
 */
#include "screens/alarm/AlarmTexts.h"

#include "platform/text/TextExtension.h"

#include <algorithm>
#include <QFontMetricsF>
#include <QSizeF>

QString AlarmTexts::fitted(const QString &text, const QFont &font, qreal width, qreal height) const
{
    if (width <= 0 || height <= 0)
        return text;
    if (TextExtension::visibleCharacters(text, font, QSizeF(width, height), false) >= text.size())
        return text;
    // Room is left for the mark itself.
    const qreal mark = QFontMetricsF(font).horizontalAdvance(QChar(0x2026));
    // With a box 200 wide and a mark of 14, the text gets 186. A box narrower than the mark gives
    // 0, not a negative width.
    return TextExtension::withEllipsisToFit(text, font, QSizeF(std::max<qreal>(0, width - mark), height),
                                            false);
}
