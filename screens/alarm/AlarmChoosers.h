#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class AlarmFrameController;
class HourSpinner;
class MinuteSpinner;
class VoiceScript;

Q_MOC_INCLUDE("ui/spinner/SpinnerKinds.h")
Q_MOC_INCLUDE("screens/alarm/VoiceScript.h")

// The time chooser over the editor: an hour and a minute wheel set from the alarm being edited.
class TimeChooserController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the editor's time chooser")
    // The chooser is over the editor.
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)
    // The hour wheel, 0 to 23.
    Q_PROPERTY(HourSpinner *hour READ hour CONSTANT)
    // The minute wheel, 00 to 59.
    Q_PROPERTY(MinuteSpinner *minute READ minute CONSTANT)
public:
    explicit TimeChooserController(AlarmFrameController *frame);

    bool shown() const { return m_shown; }
    HourSpinner *hour() const { return m_hour; }
    MinuteSpinner *minute() const { return m_minute; }

    // Opens on the edited alarm's time.
    Q_INVOKABLE void Open();
    // The wheels' time becomes the edited alarm's, today's date before it.
    Q_INVOKABLE void Finish();
    // Closes with no change.
    Q_INVOKABLE void Cancel();

signals:
    void shownChanged();

private:
    void setShown(bool shown);

    AlarmFrameController *m_frame;
    HourSpinner *m_hour;
    MinuteSpinner *m_minute;
    bool m_shown = false;
};

// A weekday row of the repeat chooser: "毎" + letter + "曜日", a check mark while on.
class DateWeekScript : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a row of the repeat chooser")
    // The weekday, Sunday = 0.
    Q_PROPERTY(int value READ value CONSTANT)
    // "毎" + the weekday's letter + "曜日".
    Q_PROPERTY(QString nameText READ nameText CONSTANT)
    // The alarm repeats on this day.
    Q_PROPERTY(bool isSelected READ isSelected NOTIFY changed)
public:
    DateWeekScript(int value, QObject *parent);

    int value() const { return m_value; }
    QString nameText() const;
    bool isSelected() const { return m_selected; }
    // Whether it changed.
    bool setSelected(bool on);

signals:
    void changed();

private:
    int m_value;
    bool m_selected = false;
};

// The repeat chooser: seven weekday toggles, Sunday first, from which the edited alarm's repeat
// text is made at every change.
class RepeatChooserController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the editor's repeat chooser")
    // The weekday rows, Sunday first.
    Q_PROPERTY(QList<DateWeekScript *> days READ days CONSTANT)
public:
    explicit RepeatChooserController(AlarmFrameController *frame);

    QList<DateWeekScript *> days() const { return m_days; }

    // The toggles from the edited alarm's repeat.
    Q_INVOKABLE void Refresh();
    // The user turns day d.
    Q_INVOKABLE void setToggle(int day, bool on);
    Q_INVOKABLE void toggle(int day);

private:
    void rebuild();

    AlarmFrameController *m_frame;
    QList<DateWeekScript *> m_days;
};

// The voice chooser: the six voice rows, one chosen at a time. Choosing plays the row's sample
// while the chooser is open; leaving it stops every sample.
class VoiceChooserController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the editor's voice chooser")
    // The voice rows by voice index.
    Q_PROPERTY(QList<VoiceScript *> voices READ voices CONSTANT)
    // The chosen voice index.
    Q_PROPERTY(int selection READ selection NOTIFY selectionChanged)
public:
    explicit VoiceChooserController(AlarmFrameController *frame);

    QList<VoiceScript *> voices() const { return m_voices; }
    int selection() const { return m_selection; }

    // Opens on the edited alarm's voice, its sample not played, previews allowed from now.
    Q_INVOKABLE void Open();
    // The user chooses the row: the others are turned off, this one plays.
    Q_INVOKABLE void Choose(int id);
    // Every other row's title back at its start.
    void ChooseVoice(int id);
    // Every sample stopped and no more previews until it opens again; the chosen index.
    int Close();

signals:
    void selectionChanged();

private:
    AlarmFrameController *m_frame;
    QList<VoiceScript *> m_voices;
    int m_selection = 0;
};
