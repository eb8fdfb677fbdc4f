/*
 * Replaces entities in a talk line with their characters, walking two tables whose entries must
 * match by index.
 */
#include "talk/markup/TalkEntities.h"

const std::array<QString, 7> TalkEntities::error_string = {
    QStringLiteral("&amp;"), QStringLiteral("&quot;"), QStringLiteral("&#x27;"), QStringLiteral("&#x2F;"),
    QStringLiteral("&#96;"), QStringLiteral("&lt;"),   QStringLiteral("&gt;"),
};

const std::array<QString, 7> TalkEntities::special_string = {
    QStringLiteral("&"), QStringLiteral("\""), QStringLiteral("'"), QStringLiteral("/"),
    QStringLiteral("`"), QStringLiteral("<"),  QStringLiteral(">"),
};

QString TalkEntities::decode(const QString &line)
{
    if (!line.contains(QLatin1Char('&')))
        return line;
    QString text = line;
    // Each pass works on the earlier result: "&amp;lt;" first becomes "&lt;", then "<".
    for (std::size_t i = 0; i < error_string.size(); ++i)
        text.replace(error_string[i], special_string[i]);
    return text;
}
