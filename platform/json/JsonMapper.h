#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QMetaObject>

// Maps Q_GADGET records with Q_PROPERTY(... MEMBER ...) to and from JSON by field name.
//
// Writing emits every property in declaration order: strings (a null string as ""), bools,
// numbers, nested gadgets, and lists (QStringList, QList<T> of scalars or gadgets) as arrays.
// A member of any other type is logged and written as null.
// Reading fills the members present in the object. A missing or null member keeps the record's
// value; so does a member of the wrong type, which is logged and makes the call return false.
// Nested gadgets and lists of gadgets are read member by member with the same rules.
// A gadget used as a member or list element needs operator== (moc compares MEMBER values
// before it writes them); `friend bool operator==(const T &, const T &) = default;` will do.
namespace JsonMapper {

QByteArray toJson(const QMetaObject &type, const void *gadget);
bool fromJson(const QJsonObject &json, const QMetaObject &type, void *gadget);
// False also when the text is not a JSON object; the record is then unchanged.
bool fromJson(const QByteArray &json, const QMetaObject &type, void *gadget);

template <typename T> QByteArray toJson(const T &gadget)
{
    return toJson(T::staticMetaObject, &gadget);
}

template <typename T> bool fromJson(const QJsonObject &json, T &gadget)
{
    return fromJson(json, T::staticMetaObject, &gadget);
}

template <typename T> bool fromJson(const QByteArray &json, T &gadget)
{
    return fromJson(json, T::staticMetaObject, &gadget);
}

} // namespace JsonMapper
