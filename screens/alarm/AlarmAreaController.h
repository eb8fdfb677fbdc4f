#pragma once

#include "store/TAlarm.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class AlarmListController;
class CustomSliderScript;

Q_MOC_INCLUDE("screens/settings/CustomSliderScript.h")

// One row of the alarm list: the alarm's time, repeat label and voice line, and its on/off
// switch, which saves the alarm at once.
class AlarmAreaController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a row of the alarm list")
    // The index 0 to 3.
    Q_PROPERTY(int id READ id CONSTANT)
    // "H:mm", or the time an older version kept for an alarm never set.
    Q_PROPERTY(QString time READ time NOTIFY changed)
    // The repeat label; empty for an alarm that does not repeat.
    Q_PROPERTY(QString repeatText READ repeatText NOTIFY changed)
    // The voice line, whole; the drawing cuts it to its box.
    Q_PROPERTY(QString voiceTitle READ voiceTitle NOTIFY changed)
    // The alarm is on.
    Q_PROPERTY(bool isOn READ isOn NOTIFY changed)
    // What a screen reader says of the row: its time, repeat and whether it is on.
    Q_PROPERTY(QString accessibleName READ accessibleName NOTIFY changed)
    // The on/off switch.
    Q_PROPERTY(CustomSliderScript *enable READ enable CONSTANT)
public:
    AlarmAreaController(int id, AlarmListController *list);

    int id() const { return m_id; }
    QString time() const { return m_time; }
    QString repeatText() const { return m_repeat; }
    QString voiceTitle() const { return m_voice; }
    bool isOn() const { return alarm.is_enable; }
    QString accessibleName() const;
    CustomSliderScript *enable() const { return m_enable; }

    // The switch in the alarm's state, and the row drawn.
    void initView();
    // Draws the row from the shared alarm.
    void setView();

    // The row's alarm, as last drawn.
    TAlarm alarm;

signals:
    void changed();

private:
    void switched(bool on);

    int m_id;
    AlarmListController *m_list;
    CustomSliderScript *m_enable;
    QString m_time;
    QString m_repeat;
    QString m_voice;
};
