#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// An on/off switch: drawn from a stored state without a sound, and turned by the user with the
// switch sound and a report of the new state.
class CustomSliderScript : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the settings that it switches")
    // The switch is on.
    Q_PROPERTY(bool isOn READ isOn NOTIFY changed)
    // The thumb's side: 1 on, -1 off.
    Q_PROPERTY(int State READ animatorState NOTIFY changed)
public:
    using QObject::QObject;

    bool isOn() const { return m_on; }
    int animatorState() const { return m_on ? 1 : -1; }

    // Shows the state as it is stored.
    Q_INVOKABLE void StartView(bool on);
    // The user turns it.
    Q_INVOKABLE void setOn(bool on);
    Q_INVOKABLE void toggle() { setOn(!m_on); }

signals:
    void changed();
    // The user turned it.
    void switched(bool on);

private:
    bool m_on = false;
};
