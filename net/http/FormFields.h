#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

// The fields of a URL-encoded form, in the order they are added; a name may come twice.
class FormFields
{
public:
    void add(const QString &name, const QString &value) { m_fields.append({name, value}); }
    // Adds the field only when the value is not empty.
    void addIfSet(const QString &name, const QString &value)
    {
        if (!value.isEmpty())
            add(name, value);
    }

    const QList<QPair<QString, QString>> &fields() const { return m_fields; }
    // application/x-www-form-urlencoded: every byte but the unreserved ones percent-encoded, so
    // no value can add a field or change another.
    QByteArray encoded() const;

private:
    QList<QPair<QString, QString>> m_fields;
};
