/*
 * Holds the user's identity in memory and mirrors it to storage: the texts set through store() go
 * to the preferences, passwd goes to the keystore, and the device name stays in memory.
 * setAccount() has to come before start(), because init() ends by registering through the pointer
 * it hands in. Records then come in through setByJson() or TakeOverByJson(), which share
 * setProfile() and save the preferences once at the end.
 */
#include "store/identity/Me.h"
#include "platform/Scenes.h"

#include "platform/DebugLog.h"
#include "platform/devices/SecretStore.h"
#include "platform/Engine.h"
#include "platform/Preferences.h"
#include "store/DataSave.h"
#include "store/PrefKeys.h"

#include <QUuid>

Me::Me(QObject *parent) : QObject(parent)
{
    SingletonComponent<Me>::Register(this);
}

Me::~Me()
{
    Unregister(this);
}

// The registration is kept as a plain pointer and is not deleted here, so it must stay alive for
// as long as Register() may be called.
void Me::setAccount(QObject *service, DeviceRegistration *registration)
{
    tUser = service;
    m_registration = registration;
}

void Me::start()
{
    init();
}

void Me::init()
{
    if (DataSave::HasKey(PrefKeys::Uuid)) {
        uuid = DataSave::GetDataWithTypeString(PrefKeys::Uuid);
        DebugLog::Show(QStringLiteral("Have uuid: ") + uuid);
    } else {
        // Made once per installation; only a take-over replaces it.
        uuid = QUuid::createUuid().toString(QUuid::WithoutBraces);
        DataSave::SaveDataWithTypeString(PrefKeys::Uuid, uuid);
        // Saved at once so that the next start finds this id instead of making another.
        Engine::instance()->preferences().save();
        DebugLog::Show(QStringLiteral("create new uuid:") + uuid);
    }
    const auto load = [](QString &field, const QString &key) {
        field = DataSave::GetDataWithTypeString(key);
    };
    load(deviceToken, PrefKeys::DeviceToken);
    load(userId, PrefKeys::UserId);
    load(appVersion, PrefKeys::AppVersion);
    load(lastName, PrefKeys::LastName);
    load(firstName, PrefKeys::FirstName);
    load(isTutoFinish, PrefKeys::IsTutoFinish);
    load(color, PrefKeys::Color);
    load(food, PrefKeys::Food);
    load(birth_d, PrefKeys::BirthD);
    load(birth_m, PrefKeys::BirthM);
    loadPasswd();
    isSetData = true;
    // Registration comes last so that the fields loaded above are in place when the service runs.
    // The passwd may still be on its way, since the keystore answers through a callback.
    Register();
}

void Me::Register()
{
    if (m_registration)
        m_registration->Registeruser();
    else
        qCWarning(lumoraLog, "identity: no account service to register the device with");
}

// Updates the current user: the uuid stays as it is, and the device name is set in memory without
// being stored.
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

// Unlike setByJson(), this leaves the app version and the device name untouched.
Me *Me::TakeOverByJson(const TUser &record)
{
    setUuId(record.uuid);
    setUserId(record.user_id);
    setDeviceToken(record.device_token);
    setProfile(record);
    Engine::instance()->preferences().save();
    return this;
}

// Going through the setters keeps each field and its stored copy in step. The caller's save covers
// the preferences; passwd is written by its own setter and does not depend on that save.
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

// The field keeps the value as given, even a null string, while the stored copy becomes an empty
// one. Nothing is saved explicitly here, which is what lets the two record methods write many
// fields and save once.
void Me::store(QString &field, const QString &key, const QString &value)
{
    // The preferences flush themselves right after a change; an answer's fields go out together.
    field = value;
    DataSave::SaveDataWithTypeString(key, orEmpty(value));
}

void Me::setUserId(const QString &value)
{
    store(userId, PrefKeys::UserId, value);
}
void Me::setUuId(const QString &value)
{
    store(uuid, PrefKeys::Uuid, value);
}
void Me::setDeviceToken(const QString &value)
{
    store(deviceToken, PrefKeys::DeviceToken, value);
}
void Me::setAppVersion(const QString &value)
{
    store(appVersion, PrefKeys::AppVersion, value);
}
void Me::setLastName(const QString &value)
{
    store(lastName, PrefKeys::LastName, value);
}
void Me::setFirstName(const QString &value)
{
    store(firstName, PrefKeys::FirstName, value);
}
void Me::setIsTutoFinish(const QString &value)
{
    store(isTutoFinish, PrefKeys::IsTutoFinish, value);
}
void Me::setColor(const QString &value)
{
    store(color, PrefKeys::Color, value);
}
void Me::setFood(const QString &value)
{
    store(food, PrefKeys::Food, value);
}
void Me::setBirthM(const QString &value)
{
    store(birth_m, PrefKeys::BirthM, value);
}
void Me::setBirthD(const QString &value)
{
    store(birth_d, PrefKeys::BirthD, value);
}
void Me::setPasswd(const QString &value)
{
    // A secret: the keystore keeps it, never the preferences.
    passwd = orEmpty(value);
    Engine::instance()->secrets().write(PrefKeys::Passwd, passwd);
}

void Me::loadPasswd()
{
    SecretStore &secrets = Engine::instance()->secrets();
    Preferences &prefs = Engine::instance()->preferences();
    // A code that an earlier version wrote to the preferences moves into the keystore.
    if (prefs.hasKey(PrefKeys::Passwd)) {
        passwd = prefs.getString(PrefKeys::Passwd);
        prefs.remove(PrefKeys::Passwd);
        prefs.save();
        if (!passwd.isEmpty())
            secrets.write(PrefKeys::Passwd, passwd);
        return;
    }
    // The answer may arrive after this object is gone. The QPointer then reads as null and the
    // value is dropped, where a captured this would dangle.
    QPointer<Me> self(this);
    secrets.read(PrefKeys::Passwd, [self](const std::optional<QString> &value) {
        // The registration's answer may have brought it first.
        if (self && value && self->passwd.isEmpty())
            self->passwd = *value;
    });
}

// The last character picks the group, two digits to each: an id ending in 7 gives 3, while 0, 1, a
// non-digit or an empty id gives 0. EventCalendar::delayMinutes() uses the same pairs, and its
// result is 45 times this one.
int Me::getGroup() const
{
    if (userId.isEmpty())
        return 0;
    switch (userId.back().unicode()) {
    case u'2':
    case u'3':
        return 1;
    case u'4':
    case u'5':
        return 2;
    case u'6':
    case u'7':
        return 3;
    case u'8':
    case u'9':
        return 4;
    default:
        return 0;
    }
}
