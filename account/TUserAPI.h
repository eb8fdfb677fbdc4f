#pragma once

#include "account/DirectFormPost.h"
#include "account/ProfileForm.h"
#include "store/identity/DeviceRegistration.h"

#include <QObject>

#include <functional>

// The user's record on the account server: the registration at every start, the profile
// updates and the record requests. Lives on the object of Me.
class TUserAPI final : public QObject, public DeviceRegistration
{
    Q_OBJECT
public:
    using CallBackUserUpdate = std::function<void(bool isSuccess)>;

    explicit TUserAPI(QObject *parent = nullptr);

    // Registers the device and takes the server's record as this device's identity.
    void Registeruser() override;

    void UserGet(const QString &uuid, CallBackUserUpdate callback);
    void UserUpdate(const QString &uuid, const QString &userId, const QString &deviceToken,
                    const QString &isPush, const QString &lastName, const QString &firstName,
                    const QString &passWord, const QString &takeover, const QString &birthM,
                    const QString &birthD, const QString &color, const QString &food,
                    const QString &DeviceName, const QString &EntryData, const QString &isiOS,
                    CallBackUserUpdate callback);
    void UserUpdate(const QString &uuid, const QString &userId, const QString &deviceToken,
                    const QString &isPush, CallBackUserUpdate callback);
    // Hands the account with this take-over code and password to this device.
    void UserTakeOver(const QString &passWord, const QString &takeover, CallBackUserUpdate callback);
    void UserUpdatePasswd(const QString &uuid, const QString &userId, const QString &passWord,
                          CallBackUserUpdate callback);
    void UserUpdateName(const QString &uuid, const QString &userId, const QString &lastName,
                        const QString &firstName, CallBackUserUpdate callback);
    void UserUpdateName(const QString &lastName, const QString &firstName, CallBackUserUpdate callback);
    void UserUpdateBirthDay(const QString &birthM, const QString &birthD, CallBackUserUpdate callback);
    void UserUpdateColor(const QString &color, CallBackUserUpdate callback);
    void UserUpdateFood(const QString &food, CallBackUserUpdate callback);

    void TutoFinish(const QString &charaId, const QString &isTutoFinish, CallBackUserUpdate callback);
    void ChangeCharaId(const QString &charaId, CallBackUserUpdate callback);

private:
    void sendRegistration();
    void postProfile(const ProfileValues &values, CallBackUserUpdate callback);
    void postRecord(const FormFields &form, CallBackUserUpdate callback);
    static void readRegistration(const QString &text);
    // The uuid and user id of this device.
    static ProfileValues mine();

    DirectFormPost m_post;
};
