#include "assets/bundles/Downloads.h"

#include "platform/DebugLog.h"
#include "platform/json/JsonMapper.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

std::optional<Downloads> Downloads::parse(const QByteArray &body)
{
    const QJsonDocument document = QJsonDocument::fromJson(body);
    if (!document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        if (it.value().isArray() && it.value().toArray().size() > kMaxEntries) {
            qCWarning(lumoraLog, "downloads: the list %s has more than %d entries", qPrintable(it.key()),
                      kMaxEntries);
            return std::nullopt;
        }
    }
    Downloads list;
    // A member of the wrong type is logged and left empty; the rest of the list still counts.
    JsonMapper::fromJson(object, list);
    return list;
}
