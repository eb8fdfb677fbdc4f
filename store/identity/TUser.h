/*
 * Carries one user record as a plain value type whose properties can be read and written by name
 * through Qt's meta-object system. Me copies its members into the identity fields.
 */
#pragma once

#include <QMetaType>
#include <QString>

// The server's user record, read by field name; every member is text, and a member the answer
// lacks stays null.
struct TUser
{
    // Gives the struct properties without making it a QObject, so it can still be copied and
    // compared.
    Q_GADGET
    Q_PROPERTY(QString user_id MEMBER user_id)
    Q_PROPERTY(QString uuid MEMBER uuid)
    Q_PROPERTY(QString device_token MEMBER device_token)
    Q_PROPERTY(QString device_name MEMBER device_name)
    Q_PROPERTY(QString app_version MEMBER app_version)
    Q_PROPERTY(QString last_name MEMBER last_name)
    Q_PROPERTY(QString first_name MEMBER first_name)
    Q_PROPERTY(QString passwd MEMBER passwd)
    Q_PROPERTY(QString is_tutofinish MEMBER is_tutofinish)
    Q_PROPERTY(QString birth_m MEMBER birth_m)
    Q_PROPERTY(QString birth_d MEMBER birth_d)
    Q_PROPERTY(QString color MEMBER color)
    Q_PROPERTY(QString food MEMBER food)
public:
    QString user_id;
    QString uuid;
    QString device_token;
    QString device_name;
    QString app_version;
    QString last_name;
    QString first_name;
    QString passwd;
    QString is_tutofinish;
    QString birth_m;
    QString birth_d;
    QString color;
    QString food;

    // Compares member by member; QString treats null and "" as equal, so a missing member equals
    // an empty one.
    friend bool operator==(const TUser &, const TUser &) = default;
};
Q_DECLARE_METATYPE(TUser)
