/*
 * Reduces a talk token to its bare id and finds the first catalogue record with that id by a
 * linear search. Stamp and image lookups give a position with a fallback, while voice and call
 * lookups give a copy of the record or nothing.
 */
#include "talk/markup/TalkUtil.h"

#include <QStringList>

namespace {

std::optional<qsizetype> indexOfId(const QList<TContentRecord> &records, const QString &id)
{
    for (qsizetype i = 0; i < records.size(); ++i) {
        if (records.at(i).item_id == id)
            return i;
    }
    return std::nullopt;
}

std::optional<TContentRecord> recordOfId(const QList<TContentRecord> &records, const QString &line)
{
    if (const auto index = indexOfId(records, TalkUtil::ReplaceItemIDText(line)))
        return records.at(*index);
    return std::nullopt;
}

} // namespace

QString TalkUtil::ReplaceItemIDText(const QString &line)
{
    static const QStringList prefixes = {
        QStringLiteral("[telephone:"), QStringLiteral("[misscall:"), QStringLiteral("[receivedcall:"),
        QStringLiteral("[voice:"),     QStringLiteral("[stamp:"),    QStringLiteral("[image:"),
    };
    QString id = line;
    for (const QString &prefix : prefixes) {
        if (!id.contains(prefix))
            continue;
        // The cuts run only after a known prefix was found: "[stamp:12]<br>" becomes "12", while a
        // line without such a prefix comes back unchanged, brackets included.
        id.remove(prefix);
        for (const char *cut : {"]", "\r", "\n", "<br>"})
            id.remove(QLatin1String(cut));
    }
    return id;
}

int TalkUtil::StampSearch(const TDataClass &items, const QString &line)
{
    return int(indexOfId(items.stamp, ReplaceItemIDText(line)).value_or(1));
}

int TalkUtil::ImageSearch(const TDataClass &items, const QString &line)
{
    // Images follow the stamps in the pool: with 10 stamps, the image at index 2 gets position 12.
    return int(items.stamp.size() + indexOfId(items.image, ReplaceItemIDText(line)).value_or(0));
}

std::optional<Tfree_talk> TalkUtil::VoiceSearch(const TDataClass &items, const QString &line)
{
    return recordOfId(items.free_talk, line);
}

std::optional<Ttelephone> TalkUtil::CallSearch(const TDataClass &items, const QString &line)
{
    return recordOfId(items.telephone, line);
}
