#include "store/identity/Me.h"

#include "store/DataSave.h"
#include "platform/DebugLog.h"
#include "platform/Engine.h"
#include "platform/Preferences.h"
#include "account/TUserAPI.h"

#include <QUuid>

Me::Me(QObject *parent)
    : QObject(parent)
{
}

Me::~Me()
{
    leave(this);
}

void Me::componentComplete()
{
    if (wake(this))
        init();
}

void Me::init()
{
    if (!tUser)
        tUser = new TUserAPI(this);
    const QString uuidKey = QStringLiteral("uuid");
    if (DataSave::HasKey(uuidKey)) {
        uuid = DataSave::GetDataWithTypeString(uuidKey);
        DebugLog::Show(QStringLiteral("Have uuid: ") + uuid);
    } else {
        // Made once per installation; only a take-over replaces it.
        uuid = QUuid::createUuid().toString(QUuid::WithoutBraces);
        DataSave::SaveDataWithTypeString(uuidKey, uuid);
        Engine::instance()->preferences().save();
        DebugLog::Show(QStringLiteral("create new uuid:") + uuid);
    }
    const auto load = [](QString &field, const char *key) { field = DataSave::GetDataWithTypeString(QLatin1String(key)); };
    load(deviceToken, "deviceToken");
    load(userId, "userId");
    load(appVersion, "appVersion");
    load(lastName, "lastName");
    load(firstName, "firstName");
    load(isTutoFinish, "isTutoFinish");
    load(color, "color");
    load(food, "food");
    load(birth_d, "birth_d");
    load(birth_m, "birth_m");
    load(passwd, "passwd");
    isSetData = true;
    Register();
}

void Me::Register()
{
    auto *account = findChild<TUserAPI *>(QString(), Qt::FindDirectChildrenOnly);
    tUser = account;
    if (account)
        account->Registeruser();
}

Me *Me::setByJson(const TUser &record)
{
    setUserId(record.user_id);
    setDeviceToken(record.device_token);
    setAppVersion(record.app_version);
    setProfile(record);
    deviceName = record.device_name;
    // One write for the whole answer.
    Engine::instance()->preferences().save();
    return this;
}

Me *Me::TakeOverByJson(const TUser &record)
{
    setUuId(record.uuid);
    setUserId(record.user_id);
    setDeviceToken(record.device_token);
    setProfile(record);
    Engine::instance()->preferences().save();
    return this;
}

void Me::setProfile(const TUser &record)
{
    setLastName(record.last_name);
    setFirstName(record.first_name);
    setIsTutoFinish(record.is_tutofinish);
    setColor(record.color);
    setBirthM(record.birth_m);
    setBirthD(record.birth_d);
    setFood(record.food);
    setPasswd(record.passwd);
}

void Me::store(QString &field, const char *key, const QString &value)
{
    // The preferences flush themselves right after a change; an answer's fields go out together.
    field = value;
    DataSave::SaveDataWithTypeString(QLatin1String(key), orEmpty(value));
}

void Me::setUserId(const QString &value) { store(userId, "userId", value); }
void Me::setUuId(const QString &value) { store(uuid, "uuid", value); }
void Me::setDeviceToken(const QString &value) { store(deviceToken, "deviceToken", value); }
void Me::setAppVersion(const QString &value) { store(appVersion, "appVersion", value); }
void Me::setLastName(const QString &value) { store(lastName, "lastName", value); }
void Me::setFirstName(const QString &value) { store(firstName, "firstName", value); }
void Me::setIsTutoFinish(const QString &value) { store(isTutoFinish, "isTutoFinish", value); }
void Me::setColor(const QString &value) { store(color, "color", value); }
void Me::setFood(const QString &value) { store(food, "food", value); }
void Me::setBirthM(const QString &value) { store(birth_m, "birth_m", value); }
void Me::setBirthD(const QString &value) { store(birth_d, "birth_d", value); }
void Me::setPasswd(const QString &value) { store(passwd, "passwd", value); }

int Me::getGroup() const
{
    if (userId.isEmpty())
        return 0;
    switch (userId.back().unicode()) {
    case u'2': case u'3': return 1;
    case u'4': case u'5': return 2;
    case u'6': case u'7': return 3;
    case u'8': case u'9': return 4;
    default: return 0;
    }
}
