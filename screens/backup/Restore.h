#pragma once

#include "store/identity/TUser.h"

#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QString>

#include <optional>

// The password record of an account: its take-over code and the password the caller sent.
struct TUserPassword
{
    Q_GADGET
    Q_PROPERTY(QString user_password_id MEMBER user_password_id)
    Q_PROPERTY(QString user_id MEMBER user_id)
    Q_PROPERTY(QString passwd MEMBER passwd)
    Q_PROPERTY(QString user_passwd MEMBER user_passwd)
    Q_PROPERTY(QString entry_date MEMBER entry_date)
public:
    QString user_password_id;
    QString user_id;
    QString passwd;
    QString user_passwd;
    QString entry_date;
    friend bool operator==(const TUserPassword &, const TUserPassword &) = default;
};

// The take-over answer: the account to take over and its password record.
struct Restore
{
    QList<TUser> t_user;
    QList<TUserPassword> t_user_password;

    // The answer's text read; nullopt when it is not such an answer. Neither list may be huge.
    static std::optional<Restore> read(const QByteArray &json);
};
