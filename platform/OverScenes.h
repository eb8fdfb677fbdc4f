#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// Placed inside a scene's item, it draws that item over every loaded scene while `active`
// (her call rings over the settings opened above the talk), and puts it back in its place after.
// The item stays its scene's object and goes with it.
class OverScenes : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
public:
    explicit OverScenes(QObject *parent = nullptr) : QObject(parent) {}

    bool active() const { return m_active; }
    void setActive(bool active);

    void classBegin() override {}
    void componentComplete() override;

signals:
    void activeChanged();

private:
    void place();

    bool m_active = false;
    bool m_complete = false;
    QPointer<QQuickItem> m_home;
};
