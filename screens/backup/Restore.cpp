/*
 * Parses a take-over answer into its user and password records, giving nullopt as soon as one part
 * does not fit.
 */
#include "screens/backup/Restore.h"

#include "platform/json/JsonMapper.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// More records than an account has is not a take-over answer.
constexpr qsizetype kMaxRecords = 16;

} // namespace

std::optional<Restore> Restore::read(const QByteArray &json)
{
    const QJsonDocument doc = QJsonDocument::fromJson(json);
    if (!doc.isObject())
        return std::nullopt;
    const QJsonValue users = doc.object().value(QLatin1String("t_user"));
    const QJsonValue passwords = doc.object().value(QLatin1String("t_user_password"));
    // A missing member is undefined and so not an array. Empty lists pass, so a caller must check
    // before taking the first record.
    if (!users.isArray() || !passwords.isArray() || users.toArray().size() > kMaxRecords ||
        passwords.toArray().size() > kMaxRecords)
        return std::nullopt;
    Restore restore;
    for (const QJsonValue &user : users.toArray()) {
        // A fresh record for each entry, so no field of the one before carries over.
        TUser record;
        if (!user.isObject() || !JsonMapper::fromJson(user.toObject(), record))
            return std::nullopt;
        restore.t_user.append(record);
    }
    for (const QJsonValue &password : passwords.toArray()) {
        TUserPassword record;
        if (!password.isObject() || !JsonMapper::fromJson(password.toObject(), record))
            return std::nullopt;
        restore.t_user_password.append(record);
    }
    return restore;
}
