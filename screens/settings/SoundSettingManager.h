#pragma once

#include <QObject>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

class CustomSliderScript;

Q_MOC_INCLUDE("screens/settings/CustomSliderScript.h")

// The list's two switches: the notifications and her voice. They show what is stored and write
// at once; the notifications switch also plans or cancels the device reminders.
class SoundSettingManager : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(CustomSliderScript *notifSwitch READ notifSwitch CONSTANT)
    Q_PROPERTY(CustomSliderScript *voiceSwitch READ voiceSwitch CONSTANT)
public:
    explicit SoundSettingManager(QObject *parent = nullptr);

    CustomSliderScript *notifSwitch() const { return m_notif; }
    CustomSliderScript *voiceSwitch() const { return m_voice; }

    // Both switches as stored: on only for 1, and 1 when nothing is stored.
    Q_INVOKABLE void StartView();

    void classBegin() override {}
    void componentComplete() override { StartView(); }

private:
    void notificationsSwitched(bool on);

    CustomSliderScript *m_notif;
    CustomSliderScript *m_voice;
};
