#include "platform/text/TextExtension.h"

#include <QFont>
#include <QObject>
#include <QSizeF>
#include <QTextLayout>
#include <QVariant>

namespace {
constexpr qsizetype kKeep = 9;

// Never end a cut between the halves of a surrogate pair.
qsizetype wholeCharacters(const QString &s, qsizetype length)
{
    if (length > 0 && length < s.size() && s[length - 1].isHighSurrogate() && s[length].isLowSurrogate())
        return length - 1;
    return length;
}
} // namespace

QString TextExtension::withEllipsis(const QString &s)
{
    if (s.isEmpty())
        return s;
    const qsizetype feed = s.indexOf(u'\n');
    if (feed >= 0)
        return s.left(wholeCharacters(s, qMin(feed, kKeep))) + QStringLiteral("...");
    if (s.size() < kKeep + 1)
        return s;
    return s.left(wholeCharacters(s, kKeep)) + QStringLiteral("...");
}

qsizetype TextExtension::visibleCharacters(const QString &s, const QFont &font, const QSizeF &box, bool wrap)
{
    // The layout breaks lines at the Unicode line separator, not at a line feed; both are one
    // code unit, so positions stay the same.
    QString text = s;
    text.replace(u'\n', QChar::LineSeparator);
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    layout.setTextOption(option);

    // Half a pixel of slack: labels sized to their text are rounded to whole pixels.
    constexpr qreal slack = 0.5;
    qsizetype visible = 0;
    bool complete = true;
    qreal y = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(box.width());
        line.setPosition(QPointF(0, y));
        y += line.height();
        if (y > box.height() + slack) {
            complete = false;
            break;
        }
        const qsizetype lineEnd = line.textStart() + line.textLength();
        qsizetype end = lineEnd;
        if (!wrap) {
            // An unwrapped line runs on past the right edge; keep the characters that end inside.
            while (end > line.textStart() && line.cursorToX(int(end)) > box.width() + slack)
                --end;
            end = wholeCharacters(s, end);
        }
        // A line break only counts as shown when the line after it is shown too.
        visible = end > line.textStart() && text[end - 1] == QChar::LineSeparator ? end - 1 : end;
        if (end < lineEnd) {
            complete = false;
            break;
        }
    }
    layout.endLayout();
    return complete ? s.size() : visible;
}

QString TextExtension::withEllipsisToFit(const QString &s, const QFont &font, const QSizeF &box, bool wrap)
{
    const qsizetype visible = visibleCharacters(s, font, box, wrap);
    return visible < s.size() ? s.left(visible) + QChar(0x2026) : s;
}

void TextExtension::SetTextWithEllipsis(QObject *label, const QString &s)
{
    label->setProperty("text", withEllipsis(s));
}

void TextExtension::SetTextWithEllipsisAlarm(QObject *label, const QString &s)
{
    const QSizeF box(label->property("width").toReal(), label->property("height").toReal());
    // Text.NoWrap is 0; every other wrap mode breaks lines.
    const bool wrap = label->property("wrapMode").toInt() != 0;
    label->setProperty("text", withEllipsisToFit(s, label->property("font").value<QFont>(), box, wrap));
}
