/*
 * Backs the editor's three choosers, which work on the data manager's template_, the alarm being
 * edited, and do not save it themselves. The time chooser loads its wheels from it on opening and
 * writes back only on Finish. The repeat chooser rewrites the repeat text whenever a day changes.
 * The voice chooser reads the voice on opening and hands the chosen index back from Close, without
 * writing template_.voice itself. Without a data manager the edited alarm is left untouched.
 */
#include "screens/alarm/AlarmChoosers.h"

#include "platform/Clock.h"
#include "platform/DateText.h"
#include "platform/Engine.h"
#include "screens/alarm/AlarmDataManager.h"
#include "screens/alarm/AlarmEditController.h"
#include "screens/alarm/AlarmFrameController.h"
#include "screens/alarm/VoiceScript.h"
#include "sound/AppMedia.h"
#include "sound/CorvelSoundEffectPlayer.h"
#include "store/TAlarm.h"
#include "ui/spinner/SpinnerKinds.h"

TimeChooserController::TimeChooserController(AlarmFrameController *frame)
    : QObject(frame), m_frame(frame), m_hour(new HourSpinner(this)), m_minute(new MinuteSpinner(this))
{
}

void TimeChooserController::setShown(bool shown)
{
    if (shown != m_shown) {
        m_shown = shown;
        emit shownChanged();
    }
}

void TimeChooserController::Open()
{
    AlarmDataManager *data = m_frame->dataManager();
    if (!data)
        return;
    // An edited alarm without a valid time puts both wheels at 0.
    const QTime time = data->template_.GetTime();
    m_hour->setValue(time.isValid() ? time.hour() : 0);
    m_minute->setValue(time.isValid() ? time.minute() : 0);
    setShown(true);
}

void TimeChooserController::Finish()
{
    AlarmDataManager *data = m_frame->dataManager();
    // A second tap after closing ends here, so it neither rewrites the time nor repeats the sound.
    if (!m_shown || !data)
        return;
    // The wheels are stopped before they are read. The hour goes in unpadded and the minute as two
    // digits, so 7 and 5 end the text with " 7:05".
    m_hour->StopScroll();
    m_minute->StopScroll();
    const QDate today = Engine::instance()->clock().localNow().date();
    // The next ring's date is set when the alarm is saved.
    data->template_.alarm_time = DateText::format(QDateTime(today, QTime(0, 0)), DateText::kDay) +
                                 QLatin1Char(' ') + QString::number(m_hour->GetValueTime()) +
                                 QLatin1Char(':') +
                                 QStringLiteral("%1").arg(m_minute->GetValueTime(), 2, 10, QLatin1Char('0'));
    m_frame->alarmSetting()->setView();
    setShown(false);
    CorvelSoundEffectPlayer::Play(&CorvelSoundEffectPlayer::PlayReturnBtn);
}

void TimeChooserController::Cancel()
{
    if (!m_shown)
        return;
    m_hour->StopScroll();
    m_minute->StopScroll();
    setShown(false);
    CorvelSoundEffectPlayer::Play(&CorvelSoundEffectPlayer::PlayReturnBtn);
}

DateWeekScript::DateWeekScript(int value, QObject *parent) : QObject(parent), m_value(value) {}

QString DateWeekScript::nameText() const
{
    return QStringLiteral("毎") + TAlarm::weekDays.at(m_value) + QStringLiteral("曜日");
}

// The result tells the chooser whether the repeat text has to be rebuilt; an unchanged day sends
// no signal.
bool DateWeekScript::setSelected(bool on)
{
    if (on == m_selected)
        return false;
    m_selected = on;
    emit changed();
    return true;
}

RepeatChooserController::RepeatChooserController(AlarmFrameController *frame) : QObject(frame), m_frame(frame)
{
    for (int day = 0; day < 7; ++day)
        m_days.append(new DateWeekScript(day, this));
}

void RepeatChooserController::Refresh()
{
    AlarmDataManager *data = m_frame->dataManager();
    if (!data)
        return;
    const std::array<bool, 7> repeat = data->template_.getRepeat();
    bool changed = false;
    // setSelected stands left of the ||: on the right it would be skipped for every day after the
    // first change.
    for (int day = 0; day < 7; ++day)
        changed = m_days[day]->setSelected(repeat[day]) || changed;
    // When no toggle changed, the edited alarm's repeat text is left exactly as it was.
    if (changed)
        rebuild();
}

void RepeatChooserController::setToggle(int day, bool on)
{
    if (day < 0 || day >= m_days.size())
        return;
    if (m_days[day]->setSelected(on))
        rebuild();
}

void RepeatChooserController::toggle(int day)
{
    if (day >= 0 && day < m_days.size())
        setToggle(day, !m_days[day]->isSelected());
}

void RepeatChooserController::rebuild()
{
    AlarmDataManager *data = m_frame->dataManager();
    if (!data)
        return;
    // Follows the order of m_days, with a space after each letter, the last one included: days 0
    // and 3 give two letters and two spaces. No day on gives an empty text.
    QString repeat;
    for (const DateWeekScript *day : m_days)
        if (day->isSelected())
            repeat += TAlarm::weekDays.at(day->value()) + QLatin1Char(' ');
    data->template_.repeat = repeat;
}

VoiceChooserController::VoiceChooserController(AlarmFrameController *frame) : QObject(frame), m_frame(frame)
{
    // The previews are the alarm sounds themselves.
    const QList<SoundClip> clips = AppMedia::load(AppMedia::defaultFolder()).AlarmClip;
    // Each name gets a row even when there are fewer clips; the rows beyond them hold an empty
    // SoundClip. A row's position equals its voice index, which Choose relies on.
    for (int voice = 0; voice < int(TAlarm::voiceNames.size()); ++voice)
        m_voices.append(new VoiceScript(voice, TAlarm::voiceNames.at(voice),
                                        voice < clips.size() ? clips.at(voice) : SoundClip(), this));
}

void VoiceChooserController::Open()
{
    AlarmDataManager *data = m_frame->dataManager();
    const int chosen = data ? data->template_.voice : 0;
    // A voice outside the rows falls back to 0 in the selection only; the edited alarm keeps its
    // number.
    m_selection = chosen >= 0 && chosen < m_voices.size() ? chosen : 0;
    emit selectionChanged();
    // Set before previews are allowed: opening plays nothing.
    for (VoiceScript *voice : m_voices) {
        voice->setCanPlay(false);
        voice->setSelected(voice->value() == m_selection);
        voice->stopPreview();
    }
    for (VoiceScript *voice : m_voices)
        voice->setCanPlay(true);
}

void VoiceChooserController::Choose(int id)
{
    if (id < 0 || id >= m_voices.size())
        return;
    // Tapping the chosen row plays it again, with no new selection and no signal.
    if (m_voices[id]->isSelected()) {
        m_voices[id]->replay();
        return;
    }
    // The other rows are turned off before the new one is turned on, so two are never selected
    // together, and m_selection is already up to date when the new row turns on.
    for (VoiceScript *voice : m_voices)
        if (voice->value() != id)
            voice->setSelected(false);
    ChooseVoice(id);
    m_selection = id;
    emit selectionChanged();
    m_voices[id]->setSelected(true);
}

void VoiceChooserController::ChooseVoice(int id)
{
    for (VoiceScript *voice : m_voices)
        if (voice->value() != id)
            voice->ResetClick();
}

int VoiceChooserController::Close()
{
    for (VoiceScript *voice : m_voices) {
        voice->stopPreview();
        voice->setCanPlay(false);
    }
    // The rows keep their selected state; the next Open sets it from the edited alarm again.
    return m_selection;
}
