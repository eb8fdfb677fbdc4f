// One answer of the API as a broken or hostile server may send it, mapped as the app maps the
// answers it reads: the envelope of the status answer, the user record of the registration
// answer (data.user[0]) and of the profile answer (a bare array), and the catalogue's
// master_data; every mapped record must map back to itself.
#include "assets/catalogue/TDataClass.h"
#include "fuzz/FuzzSupport.h"
#include "net/chat/TalkingData.h"
#include "store/identity/TUser.h"
#include "store/TSchedule.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

void checkCatalogue(const QJsonObject &masterData)
{
    const TDataClass items = TDataClass::fromJson(masterData);
    for (const QList<TContentRecord> *records :
         {&items.stamp, &items.image, &items.free_talk, &items.telephone, &items.alarm, &items.schedule_image,
          &items.schedule_voice, &items.events}) {
        for (const TContentRecord &record : *records)
            FUZZ_CHECK(Fuzz::mapsBack(record));
    }
}

void checkUsers(const QJsonArray &users)
{
    if (users.isEmpty() || !users.first().isObject())
        return;
    TUser user;
    JsonMapper::fromJson(users.first().toObject(), user);
    FUZZ_CHECK(Fuzz::mapsBack(user));
}

// The mapper reading the whole text into a record, as it does for a chat payload or a schedule.
template <typename T> void checkWhole(const QByteArray &text)
{
    T record;
    const T before = record;
    if (!JsonMapper::fromJson(text, record) && !QJsonDocument::fromJson(text).isObject())
        FUZZ_CHECK(JsonMapper::toJson(record) == JsonMapper::toJson(before));
    FUZZ_CHECK(Fuzz::mapsBack(record));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray text = Fuzz::bytes(data, size);
    const QJsonDocument document = QJsonDocument::fromJson(text);
    const QJsonObject answer = document.object();
    (void)answer.value(QLatin1String("message")).toString();
    (void)answer.value(QLatin1String("error")).toBool();
    const QJsonObject body = answer.value(QLatin1String("data")).toObject();
    const QJsonValue masterData = body.value(QLatin1String("master_data"));
    if (masterData.isObject())
        checkCatalogue(masterData.toObject());
    checkUsers(body.value(QLatin1String("user")).toArray());
    checkUsers(document.array());

    checkWhole<TUser>(text);
    checkWhole<TContentRecord>(text);
    checkWhole<TalkingData>(text);
    checkWhole<TSchedule>(text);
    return 0;
}
