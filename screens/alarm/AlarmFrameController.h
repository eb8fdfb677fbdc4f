#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

class AlarmDataManager;
class AlarmEditController;
class RepeatChooserController;
class TimeChooserController;
class VoiceChooserController;

Q_MOC_INCLUDE("screens/alarm/AlarmDataManager.h")
Q_MOC_INCLUDE("screens/alarm/AlarmEditController.h")
Q_MOC_INCLUDE("screens/alarm/AlarmChoosers.h")

// The editor's frame over the list: the editor, the repeat or voice chooser that slides in
// beside it, the time chooser over it, and the title bar that goes with each. The editor slides
// in when shown and out by "state" -2; a chooser slides in by "state" 1 and is set up once it
// is there (ChooserSlidIn).
class AlarmFrameController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // The screen's alarms and the one being edited.
    Q_PROPERTY(AlarmDataManager *dataManager READ dataManager WRITE setDataManager NOTIFY dataManagerChanged)
    // The editor and its background are over the list.
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    // The content's place: 0 the editor, 1 a chooser beside it, -2 the editor leaving.
    Q_PROPERTY(int state READ state NOTIFY changed)
    // The background's animator: true while the editor leaves.
    Q_PROPERTY(bool isIn READ isIn NOTIFY changed)
    // The chooser beside the editor is the voice chooser (else the repeat chooser).
    Q_PROPERTY(bool voiceActive READ voiceActive NOTIFY changed)
    // The title bar: its title, the editor's キャンセル and 保存, or a chooser's back button.
    Q_PROPERTY(QString headerTitle READ headerTitle NOTIFY headerChanged)
    Q_PROPERTY(bool settingButtonsShown READ settingButtonsShown NOTIFY headerChanged)
    Q_PROPERTY(bool backShown READ backShown NOTIFY headerChanged)
    // The editor and the three choosers.
    Q_PROPERTY(AlarmEditController *alarmSetting READ alarmSetting CONSTANT)
    Q_PROPERTY(TimeChooserController *timeChooser READ timeChooser CONSTANT)
    Q_PROPERTY(RepeatChooserController *repeatChooser READ repeatChooser CONSTANT)
    Q_PROPERTY(VoiceChooserController *voiceChooser READ voiceChooser CONSTANT)
public:
    explicit AlarmFrameController(QObject *parent = nullptr);

    AlarmDataManager *dataManager() const;
    void setDataManager(AlarmDataManager *data);
    bool shown() const { return m_shown; }
    int state() const { return m_state; }
    bool isIn() const { return m_isIn; }
    bool voiceActive() const { return m_voiceActive; }
    QString headerTitle() const { return m_title; }
    bool settingButtonsShown() const { return m_settingButtons; }
    bool backShown() const { return m_back != nullptr; }
    AlarmEditController *alarmSetting() const { return m_editor; }
    TimeChooserController *timeChooser() const { return m_time; }
    RepeatChooserController *repeatChooser() const { return m_repeat; }
    VoiceChooserController *voiceChooser() const { return m_voice; }

    // The editor comes over the list on the alarm being edited.
    Q_INVOKABLE void Open();
    Q_INVOKABLE void SettingToList();
    Q_INVOKABLE void SettingToTime();
    Q_INVOKABLE void SettingToVoice();
    Q_INVOKABLE void SettingToRepeat();
    Q_INVOKABLE void VoiceToSetting();
    Q_INVOKABLE void RepeatToSetting();
    // The chooser has slid in: it is set up and the title bar is its own.
    Q_INVOKABLE void ChooserSlidIn();
    // The editor's slide out has ended: it and its background go.
    Q_INVOKABLE void EditorSlidOut();

    // The title bar's buttons.
    Q_INVOKABLE void PushBack();
    Q_INVOKABLE void PushCancel();
    Q_INVOKABLE void PushSave();

    void headerSetting();
    void headerVoice();
    void headerRepeat();

signals:
    void changed();
    void headerChanged();
    void dataManagerChanged();

private:
    using Action = void (AlarmFrameController::*)();
    void setState(int state);

    QPointer<AlarmDataManager> m_data;
    AlarmEditController *m_editor;
    TimeChooserController *m_time;
    RepeatChooserController *m_repeat;
    VoiceChooserController *m_voice;
    bool m_shown = false;
    int m_state = 0;
    bool m_isIn = false;
    bool m_voiceActive = false;
    QString m_title;
    bool m_settingButtons = false;
    Action m_back = nullptr;
};
