#pragma once

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

// Cuts its field's text to what fits in 16 bytes (half-width characters one byte, others two)
// when the field is submitted.
class InputTextLimit : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // The input field; any object with a "text" property.
    Q_PROPERTY(QObject *field READ field WRITE setField NOTIFY fieldChanged)
public:
    static constexpr int kMaxBytes = 16;

    using QObject::QObject;

    QObject *field() const { return m_field; }
    void setField(QObject *field);

    Q_INVOKABLE void OnSubmit();

signals:
    void fieldChanged();

private:
    QPointer<QObject> m_field;
};
