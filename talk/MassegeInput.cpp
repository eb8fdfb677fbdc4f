/*
 * Copies a bubble's inputs into the fields it is drawn from, with one update function per sort of
 * bubble. Plain bubbles only copy text, time and sprite; a reminder card is derived from its
 * schedule, with seal, shortened title, times and layout.
 */
#include "talk/MassegeInput.h"

#include "platform/DateText.h"
#include "talk/markup/TalkMarkup.h"

#include <QStringList>

void MassegeInput::UpdataMessageData()
{
    MessageText = InputMessage;
    TimeText = InputTime;
}

void MassegeInput::UpdateStampData()
{
    StampSprite = InputSprite;
    TimeText = InputTime;
}

void MassegeInput::UpdateCallData()
{
    TimeText = InputTime;
    MessageText = InputMessage;
}

void MassegeInput::UpdateWindowData()
{
    StampSprite = InputSprite;
    TimeText = InputTime;
}

void MassegeInput::UpdateWeatherData()
{
    StampSprite = InputSprite;
    MessageText = InputMessage;
    TimeText = InputTime;
}

void MassegeInput::UpdateRemindData(const QDateTime &now)
{
    ClickTime = now.addSecs(-2);
    sealIndex = getSeal(InputSchedule.event_seal);
    MessageText = cardTitle(InputSchedule.event_name);
    ScheduleTime = InputSchedule.start_time;
    ScheduleTimeEnd = InputSchedule.end_time;
    TimeText = DateText::format(InputSchedule.getNotifyTime(), DateText::kTalk);
    // The layout measures the full event name, not the shortened title: 11 characters already give
    // the tall text part of 197.
    remindLayout.updateView(InputSchedule);
}

bool MassegeInput::isMissedCall() const
{
    return MessageText == TalkMarkup::MISSED_CALL;
}

int MassegeInput::getSeal(const QString &name)
{
    // The position in this list is the picture index, so the order must not change: "birthday" is
    // 0, "date" is 9, and 10 stands for no match.
    static const QStringList seals = {
        QStringLiteral("birthday"), QStringLiteral("salon"),    QStringLiteral("lesson"),
        QStringLiteral("drink"),    QStringLiteral("travel"),   QStringLiteral("special"),
        QStringLiteral("work"),     QStringLiteral("shopping"), QStringLiteral("hospital"),
        QStringLiteral("date"),
    };
    const qsizetype index = seals.indexOf(name);
    return index < 0 ? 10 : int(index);
}

QString MassegeInput::cardTitle(const QString &eventName)
{
    if (eventName.size() >= 20)
        return eventName.left(19) + QStringLiteral("...");
    return eventName;
}
