#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class AlarmFrameController;
class CustomSliderScript;

Q_MOC_INCLUDE("screens/settings/CustomSliderScript.h")

// The alarm editor: the edited alarm's time, repeat, voice and snooze. Saving switches the
// alarm on and plans it again; cancelling leaves the stored alarm as it was.
class AlarmEditController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the editor of the alarm frame")
    // "H:mm".
    Q_PROPERTY(QString time READ time NOTIFY changed)
    // The repeat label, "しない" for none.
    Q_PROPERTY(QString repeat READ repeat NOTIFY changed)
    // The voice line, whole; the drawing cuts it to its box.
    Q_PROPERTY(QString voice READ voice NOTIFY changed)
    // The snooze switch.
    Q_PROPERTY(CustomSliderScript *sneeze READ sneeze CONSTANT)
public:
    explicit AlarmEditController(AlarmFrameController *frame);

    QString time() const { return m_time; }
    QString repeat() const { return m_repeat; }
    QString voice() const { return m_voice; }
    CustomSliderScript *sneeze() const { return m_sneeze; }

    // Draws the edited alarm.
    Q_INVOKABLE void setView();
    Q_INVOKABLE void Save();
    Q_INVOKABLE void Cancel();

signals:
    void changed();

private:
    AlarmFrameController *m_frame;
    CustomSliderScript *m_sneeze;
    QString m_time;
    QString m_repeat;
    QString m_voice;
};
