#pragma once

#include "screens/backup/Restore.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class DirectFormPost;

// The take-over service: the form starts with the device's uuid, then each of passwd,
// user_passwd, setting, confirm and takeover that is set. Neither the codes nor the answers are
// ever logged.
class TUserPasswordAPI final : public QObject
{
    Q_OBJECT
public:
    using CallBack = std::function<void(bool isSuccess, const std::optional<Restore> &restore)>;

    explicit TUserPasswordAPI(QObject *parent = nullptr);
    ~TUserPasswordAPI() override;

    void Request(CallBack callback);
    void Setting(const QString &userPasswd, CallBack callback);
    void Confirm(const QString &passwd, const QString &userPasswd, CallBack callback);
    // On success the device becomes the account's user (Me); no Restore is handed back.
    void Takeover(const QString &passwd, const QString &userPasswd, CallBack callback);

private:
    enum class Operation
    {
        Request,
        Setting,
        Confirm,
        Takeover
    };
    void post(Operation operation, const QString &passwd, const QString &userPasswd, CallBack callback);

    DirectFormPost *m_post;
};
