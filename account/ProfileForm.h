#pragma once

#include "net/http/FormFields.h"

#include <QString>

// The values a profile update may carry; empty values are not sent.
struct ProfileValues
{
    QString uuid;
    QString user_id;
    QString device_token;
    QString device_name;
    QString entry_date;
    QString is_ios;
    QString is_push;
    QString last_name;
    QString first_name;
    QString passwd;
    QString takeover;
    QString birth_m;
    QString birth_d;
    QString color;
    QString food;
};

// The form of a profile update as the account server reads it. It always begins with
// device_token and carries is_ios = 0; a set token or platform therefore comes twice, and the
// server relies on that shape.
FormFields profileForm(const ProfileValues &values, const QString &appVersion);
