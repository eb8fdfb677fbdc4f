#include "account/ProfileForm.h"

FormFields profileForm(const ProfileValues &v, const QString &appVersion)
{
    FormFields form;
    // add, not addIfSet: an empty token still sends "device_token=", and a token T is sent here
    // and again after user_id.
    form.add(QStringLiteral("device_token"), v.device_token);
    form.addIfSet(QStringLiteral("uuid"), v.uuid);
    form.addIfSet(QStringLiteral("user_id"), v.user_id);
    form.addIfSet(QStringLiteral("device_token"), v.device_token);
    form.add(QStringLiteral("is_ios"), QStringLiteral("0"));
    form.addIfSet(QStringLiteral("device_name"), v.device_name);
    form.addIfSet(QStringLiteral("entry_date"), v.entry_date);
    // Follows the fixed 0 above rather than replacing it: a value of 1 gives is_ios=0 and later
    // is_ios=1.
    form.addIfSet(QStringLiteral("is_ios"), v.is_ios);
    form.add(QStringLiteral("app_version"), appVersion);
    form.addIfSet(QStringLiteral("is_push"), v.is_push);
    form.addIfSet(QStringLiteral("last_name"), v.last_name);
    form.addIfSet(QStringLiteral("first_name"), v.first_name);
    form.addIfSet(QStringLiteral("passwd"), v.passwd);
    form.addIfSet(QStringLiteral("takeover"), v.takeover);
    form.addIfSet(QStringLiteral("birth_m"), v.birth_m);
    form.addIfSet(QStringLiteral("birth_d"), v.birth_d);
    form.addIfSet(QStringLiteral("color"), v.color);
    form.addIfSet(QStringLiteral("food"), v.food);
    return form;
}
