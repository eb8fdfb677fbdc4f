/*
 * Turns the server's master_data object into typed record lists. fromJson() calls recordsOf() once
 * per list, and each list is read on its own, so a malformed one leaves the others intact.
 */
#include "assets/catalogue/TDataClass.h"

#include "platform/DebugLog.h"
#include "platform/json/JsonMapper.h"

#include <QJsonArray>

namespace {

QList<TContentRecord> recordsOf(const QJsonObject &masterData, const char *member)
{
    const QJsonValue value = masterData.value(QLatin1String(member));
    // An absent or null list is normal and gives no log line, unlike a value of another type.
    if (value.isUndefined() || value.isNull())
        return {};
    if (!value.isArray()) {
        qCWarning(lumoraLog, "catalogue: %s is not an array; taken as empty", member);
        return {};
    }
    QList<TContentRecord> records;
    const QJsonArray array = value.toArray();
    // For [{...}, 5, {...}] the result has two records and the log names index 1, so positions in
    // the list can differ from those in the answer.
    for (qsizetype i = 0; i < array.size(); ++i) {
        if (!array.at(i).isObject()) {
            qCWarning(lumoraLog, "catalogue: %s[%lld] is not an object; left out", member, qlonglong(i));
            continue;
        }
        TContentRecord record;
        JsonMapper::fromJson(array.at(i).toObject(), record);
        records.append(record);
    }
    return records;
}

} // namespace

TDataClass TDataClass::fromJson(const QJsonObject &masterData)
{
    TDataClass items;
    items.stamp = recordsOf(masterData, "stamp");
    items.image = recordsOf(masterData, "image");
    items.free_talk = recordsOf(masterData, "free_talk");
    items.telephone = recordsOf(masterData, "telephone");
    items.alarm = recordsOf(masterData, "alarm");
    items.schedule_image = recordsOf(masterData, "schedule_image");
    items.schedule_voice = recordsOf(masterData, "schedule_voice");
    items.events = recordsOf(masterData, "events");
    return items;
}
