#pragma once

#include "platform/SingletonComponent.h"
#include "store/identity/DeviceRegistration.h"
#include "store/identity/TUser.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The user's identity for the whole run: the device's own id, the server's user id, the push
// token, the tutorial stage and the profile values the server holds. Every setter writes its
// preference and saves at once.
class Me : public QObject, public SingletonComponent<Me>
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit Me(QObject *parent = nullptr);
    ~Me() override;

    // Loads the identity from the preferences, making the device's id on the first start, and
    // registers the device.
    void init();
    // Hands in the user account service, which lives on this object and registers the device.
    void setAccount(QObject *service, DeviceRegistration *registration);
    // Registers the device with the user account service.
    void Register();

    Me *setByJson(const TUser &record);
    // Makes this device the user of the record, its uuid included.
    Me *TakeOverByJson(const TUser &record);

    void setUserId(const QString &value);
    void setUuId(const QString &value);
    void setDeviceToken(const QString &value);
    void setAppVersion(const QString &value);
    void setLastName(const QString &value);
    void setFirstName(const QString &value);
    void setIsTutoFinish(const QString &value);
    void setColor(const QString &value);
    void setFood(const QString &value);
    void setBirthM(const QString &value);
    void setBirthD(const QString &value);
    void setPasswd(const QString &value);
    void setDeviceName(const QString &value) { deviceName = value; }

    QString getUuId() const { return orEmpty(uuid); }
    QString getUserId() const { return orEmpty(userId); }
    QString getDeviceToken() const { return orEmpty(deviceToken); }
    QString getAppVersion() const { return orEmpty(appVersion); }
    QString getLastName() const { return orEmpty(lastName); }
    QString getFirstName() const { return orEmpty(firstName); }
    QString getColor() const { return orEmpty(color); }
    QString getFood() const { return orEmpty(food); }
    QString getBirthM() const { return orEmpty(birth_m); }
    QString getBirthD() const { return orEmpty(birth_d); }
    QString getPasswd() const { return orEmpty(passwd); }
    QString getIsTutoFinish() const { return isTutoFinish; }
    // The tutorial stage is 4 or more: the user has been through it (a missing or non-number
    // stage is not).
    bool finishedTutorial() const
    {
        bool isNumber = false;
        return isTutoFinish.toInt(&isNumber) >= 4 && isNumber;
    }
    static QString getCharaId() { return QStringLiteral("1"); }
    // 0 to 4, from the last digit of the user id.
    int getGroup() const;

    // The user account service on the same object.
    QPointer<QObject> tUser;
    QString userId;
    QString uuid;
    QString deviceToken;
    QString appVersion;
    QString lastName;
    QString firstName;
    QString isTutoFinish;
    QString color;
    QString food;
    QString birth_m;
    QString birth_d;
    QString passwd;
    bool isSetData = false;
    QString deviceName;
    QString latitude;
    QString longitude;

    // The composition root makes the service at start-up and starts it once the first scene
    // has drawn.
    void start();

private:
    DeviceRegistration *m_registration = nullptr;

    static QString orEmpty(const QString &value) { return value.isNull() ? QStringLiteral("") : value; }
    void store(QString &field, const QString &key, const QString &value);
    // The take-over code from the keystore (moving one found in the preferences there).
    void loadPasswd();
    // The names, tutorial stage and profile values of a record, in the order both copies use.
    void setProfile(const TUser &record);
};
