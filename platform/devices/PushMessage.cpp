#include "platform/devices/PushMessage.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

std::optional<QVariantMap> PushMessage::parse(const QByteArray &line)
{
    if (line.size() > kMaxBytes)
        return std::nullopt;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(line, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    if (object.size() > kMaxEntries)
        return std::nullopt;
    QVariantMap data;
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        if (!it.value().isString())
            return std::nullopt;
        data.insert(it.key(), it.value().toString());
    }
    return data;
}
