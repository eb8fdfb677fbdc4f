#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// Watches the talk's input field: its text mirrored with an ellipsis into "value" as it changes,
// and focusTaken once each time the field gains focus, for the screen to make way for the keyboard.
class TextFieldController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *field READ field WRITE setField NOTIFY fieldChanged)
    // The field's text as a one-line label shows it.
    Q_PROPERTY(QString value READ value NOTIFY valueChanged)
    // The watcher runs (switching it off and on again re-arms the focus reaction).
    Q_PROPERTY(bool enabled READ isEnabled WRITE setEnabled NOTIFY enabledChanged)
public:
    explicit TextFieldController(QObject *parent = nullptr);

    QQuickItem *field() const { return m_field; }
    void setField(QQuickItem *field);
    QString value() const { return m_value; }
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);

signals:
    void fieldChanged();
    void valueChanged();
    void enabledChanged();
    // The field gained the focus (once per gain, while enabled).
    void focusTaken();

private slots:
    void mirrorText();

private:
    void onFocusChanged();

    QPointer<QQuickItem> m_field;
    QString m_value;
    bool m_enabled = true;
    bool m_closedOnce = false;
};
