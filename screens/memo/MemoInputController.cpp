/*
 * Turns memo text into rich text with tappable addresses, and hands a tapped one to the browser.
 * Both ways share one pattern: linkedText() looks for it anywhere in the text, while openLink()
 * demands that it cover the whole link.
 */
#include "screens/memo/MemoInputController.h"

#include "platform/DeviceServices.h"
#include "platform/Engine.h"

#include <QUrl>

namespace {

const QRegularExpression &pattern()
{
    // Compiled at the first call and shared by the later ones.
    static const QRegularExpression re(MemoInputController::RegexURL);
    return re;
}

QString plain(QStringView text)
{
    // Escaping has to come first: done after the replacements below, it would turn their <br> and
    // &nbsp; into visible text.
    QString escaped = text.toString().toHtmlEscaped();
    escaped.replace(u'\n', QStringLiteral("<br>"));
    // Runs of spaces stay as typed.
    escaped.replace(QStringLiteral("  "), QStringLiteral("&nbsp; "));
    return escaped;
}

} // namespace

QString MemoInputController::linkedText(const QString &text)
{
    QString html;
    qsizetype from = 0;
    const QString colour = kLinkColor.name(QColor::HexRgb);
    auto matches = pattern().globalMatch(text);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        // The pattern lets a path hold spaces; the words after an address are not part of it.
        QString address = match.captured();
        while (address.endsWith(u' '))
            address.chop(1);
        if (address.isEmpty())
            continue;
        html += plain(QStringView(text).mid(from, match.capturedStart() - from));
        html += QStringLiteral("<a href=\"%1\" style=\"color:%2\">%3</a>")
                    .arg(address.toHtmlEscaped(), colour, plain(address));
        // Counts the shortened address, not the whole match, so the spaces chopped off are still
        // written out with the next plain piece.
        from = match.capturedStart() + address.size();
    }
    html += plain(QStringView(text).mid(from));
    return html;
}

bool MemoInputController::openLink(const QString &link)
{
    const QRegularExpressionMatch match = pattern().match(link, 0, QRegularExpression::NormalMatch,
                                                          QRegularExpression::AnchorAtOffsetMatchOption);
    // The match is anchored at the start, so equal length means nothing follows the address.
    if (!match.hasMatch() || match.capturedLength() != link.size())
        return false;
    const QUrl url(link);
    if (!url.isValid())
        return false;
    Engine::instance()->browser().openUrl(url);
    return true;
}
