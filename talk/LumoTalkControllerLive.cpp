// Live lines: each rendered now with its sounds, the lines the app composes, the reminder
// cards and their delivery loop, and the greetings.
#include "talk/LumoTalkController.h"

#include "net/chat/TalkPlaceholders.h"
#include "planner/RemindToken.h"
#include "platform/Clock.h"
#include "platform/DateText.h"
#include "platform/DebugLog.h"
#include "platform/Engine.h"
#include "platform/FrameLoop.h"
#include "sound/CorvelSoundEffectPlayer.h"
#include "sound/CorvelVoicePlayer.h"
#include "store/DatabaseHelper.h"
#include "talk/TalkPlanner.h"
#include "ui/ErrorPopUpManager.h"

#include <algorithm>
#include <limits>

namespace {
// Draws lines as they arrive in the open talk and plays what belongs to them. addLive parses the
// text and switches on its token to build the bubble; a call line may go on to ring, which starts
// the call or keeps it while calls are held. Composed lines, greetings and alarms pass through
// MessageAdd, and the senders that want them replayed also store them. Due reminders come from a
// separate coroutine that sleeps until the next one in lstMyRemind.
const QString kName = QStringLiteral("【名前】");
const QString kNameSan = QStringLiteral("【名前】さん");
const QString kSan = QStringLiteral("さん");

// The character's lines for a schedule's seal.
QString scheduleString(const QString &seal)
{
    // A value holds the texts of its bubbles separated by an ASCII comma, which MessageAddRemind
    // splits on: drink gives two bubbles, while special gives one, since its Japanese comma does
    // not split. The table is built once, at the first call; an unknown seal yields an empty
    // string.
    static const QHash<QString, QString> lines = {
        {QStringLiteral("drink"),
         QStringLiteral("きょうはパーティがあるのかな？,おしゃれして楽しんじゃおう♪")},
        {QStringLiteral("lesson"),
         QStringLiteral("きょうはお勉強の日かな？,ピルナもきょうはお手伝いがんばるよ～♪")},
        {QStringLiteral("hospital"), QStringLiteral("きょうはお医者さんに会いに行くの？,おだいじにね♪")},
        {QStringLiteral("work"), QStringLiteral("きょうもがんばろう♪,ピルナが応援してるよ♡")},
        {QStringLiteral("salon"), QStringLiteral("きょうは美容院の日かな？,たくさんかわいくしてもらおうね♪")},
        {QStringLiteral("shopping"),
         QStringLiteral("きょうはどこかにおでかけするのかな？,ピルナも一緒にいきたいな♪")},
        {QStringLiteral("date"), QStringLiteral("きょうはデート？かな,とびっきりのオシャレしなくちゃね♪")},
        {QStringLiteral("special"),
         QStringLiteral("きょう一日、あなたにとってハッピーな日になりますように♡")},
        {QStringLiteral("travel"),
         QStringLiteral("きょうは旅行の日なんだね♡,ピルナにも楽しかったおはなし聞かせてね♪")},
        {QStringLiteral("birthday"),
         QStringLiteral("今日はスペシャルな日なんだね♪,素敵な１日になりますように♡")},
    };
    return lines.value(seal);
}
} // namespace

void LumoTalkController::MessageAdd(bool isMe, const QString &line, const QString &time, bool, int storedId)
{
    addLive(isMe, line, time, storedId);
}

LumoTalkController::Shown LumoTalkController::addLive(bool isMe, const QString &text, const QString &time,
                                                      int storedId)
{
    Shown shown;
    shown.line = markup().read(text, TalkPath::Live);
    const TalkLine &line = shown.line;
    MassegeInput bubble;
    switch (line.token) {
    case TalkToken::Stamp:
    case TalkToken::Image:
        effect(&CorvelSoundEffectPlayer::PlaySend);
        bubble.kind = line.token == TalkToken::Image ? BubbleTemplate::LumoraImage
                      : isMe                         ? BubbleTemplate::MeStamp
                                                     : BubbleTemplate::LumoraStamp;
        bubble.InputSprite = poolPicture(line.picturePosition);
        bubble.idStamps = line.picturePosition;
        bubble.itemId = line.itemId;
        bubble.InputTime = time;
        bubble.UpdateStampData();
        shown.row = addBubble(bubble);
        // Kept so that UpdateAllMessageData can look the picture up again from the catalogue.
        lstMassageInput.append(shown.row);
        break;
    // Without a stored id, the id is worked out from the log: with 41 as the last id this line
    // gets 42, with an empty log 1, and without a log 0.
    case TalkToken::Telephone:
    case TalkToken::MissCall: {
        // A line stored after it is shown gets the id that its insert will give it.
        const int id = storedId > 0
                           ? storedId
                           : (m_services.log ? m_services.log->getLastMessageId().value_or(0) + 1 : 0);
        // A call that comes while another rings or plays stays a missed call: a flood of calls
        // must not ring over and over.
        const bool rings = line.token == TalkToken::Telephone &&
                           m_callPanel->state() == CallPanelController::CallState::Idle && !m_heldCall;
        MassegeInput call = callBubble(line, time, id);
        if (rings)
            call.callPhase = CallPhase::Ringing;
        // The bubble has to exist before ring is called, because the call's progress is written
        // back to it by row.
        shown.row = addBubble(call);
        if (rings)
            ring({shown.row, line.clip.value_or(SoundClip{}), id});
        break;
    }
    case TalkToken::Window:
        effect(&CorvelSoundEffectPlayer::PlaySend);
        bubble.kind = BubbleTemplate::LumoraWindow;
        bubble.InputSprite = windowPicture(line.window);
        bubble.InputTime = time;
        bubble.UpdateWindowData();
        shown.row = addBubble(bubble);
        break;
    case TalkToken::WeatherNow:
        effect(&CorvelSoundEffectPlayer::PlaySend);
        bubble.kind = BubbleTemplate::LumoraWeather;
        bubble.weather = line.weatherCode;
        bubble.InputTime = time;
        if (!line.weatherCode.isEmpty())
            bubble.InputSprite = weatherPicture(line.weatherCode);
        bubble.InputMessage = line.weatherText;
        bubble.UpdateWeatherData();
        shown.row = addBubble(bubble);
        // Its icon may come later, with the rest of the set.
        lstWeatherMassage.append(shown.row);
        break;
    case TalkToken::Remind:
        shown.row = MessageAddRemind(
            m_services.planner ? m_services.planner->getSchedule(line.schedule.value_or(TSchedule()))
                               : TSchedule());
        break;
    // A line with its own clip plays it after a short delay; one without gets LumoVoicePlay(0) at
    // once, if the voice player exists.
    case TalkToken::Voice:
        effect(&CorvelSoundEffectPlayer::PlaySend);
        if (line.clip)
            Engine::instance()->frames().start(playVoiceLater(line.clip->source), this);
        else if (CorvelVoicePlayer::HasInstance())
            CorvelVoicePlayer::Instance()->LumoVoicePlay(0);
        shown.row = addBubble(textBubble(line.onUserSide(isMe), line.bubbleText(), time));
        break;
    default:
        effect(&CorvelSoundEffectPlayer::PlaySend);
        shown.row = addBubble(textBubble(line.onUserSide(isMe), line.displayText, time));
        break;
    }
    m_bubbles->hideAllBut(kVisibleBubbles);
    return shown;
}

void LumoTalkController::ring(const HeldCall &call)
{
    if (m_callsHeld) {
        m_heldCall = call;
        return;
    }
    m_recallMessage = call.row;
    emit callStart(call.clip, call.messageId);
}

void LumoTalkController::holdCalls(bool hold)
{
    // The flag is cleared before ring runs, or ring would only hold the call again. The exchange
    // empties m_heldCall first, so the same call cannot start twice.
    m_callsHeld = hold;
    if (!hold && m_heldCall)
        ring(*std::exchange(m_heldCall, std::nullopt));
}

// The address is taken by value because the coroutine goes on after its caller's line is gone. The
// wait of 0.6 seconds puts the voice behind the send sound that addLive starts just before.
Routine LumoTalkController::playVoiceLater(QUrl clip)
{
    co_await wait(0.6);
    if (CorvelVoicePlayer::HasInstance())
        CorvelVoicePlayer::Instance()->PlayVoice(clip);
}

void LumoTalkController::SendMultipleMessage(bool isMe, const QString &value, const QString &time, bool)
{
    QString lines = value;
    if (lines.contains(kName))
        lines.replace(kNameSan, TalkPlaceholders::userName() + kSan);
    // A value of "A,B" becomes two bubbles and two log rows with the same time. QString::split
    // keeps empty pieces, so "A,,B" gives three.
    for (const QString &piece : lines.split(QLatin1Char(','))) {
        MessageAdd(isMe, piece, time);
        QString stored = piece;
        // The replay has no case for the missed-call token and would draw it as plain text, so the
        // log gets the telephone form instead. The bubble drawn above still used the original
        // piece.
        stored.replace(QStringLiteral("[misscall:"), QStringLiteral("[telephone:"));
        storeLine(stored, time, isMe ? 1 : 0);
    }
}

void LumoTalkController::SendImageMessage(bool isMe, const QUrl &picture, const QString &time, bool)
{
    Q_UNUSED(isMe)
    MassegeInput bubble;
    bubble.kind = BubbleTemplate::LumoraImage;
    bubble.InputSprite = picture;
    bubble.InputTime = time;
    bubble.UpdateImageData();
    addBubble(bubble);
}

void LumoTalkController::receiveAlarm(const QString &message)
{
    DebugLog::Show(QStringLiteral("receive alram : ") + message);
    MessageAdd(false, message, nowText());
}

// Draws the whole reminder: a line addressed to the user, the card, then the seal's lines. The
// text goes through MessageAddStart, so no send sound is played. Nothing is stored here, since
// replaying the one stored reminder line comes back to this method and rebuilds them all. The
// returned row is the card's, not that of the last line.
int LumoTalkController::MessageAddRemind(const TSchedule &schedule)
{
    MassegeInput card;
    card.kind = BubbleTemplate::LumoraRemind;
    card.InputSchedule = schedule;
    card.UpdateRemindData(Engine::instance()->clock().localNow());
    // The card's time is the lines' time; reading a date is dear, so it is read once.
    const QString time = card.TimeText;
    MessageAddStart(false, TalkPlaceholders::userName() + kSan + QStringLiteral("、イベントの時間だよ～♪"),
                    time, false, 0);
    const int row = addBubble(card);

    const QString seals = scheduleString(schedule.event_seal);
    if (!seals.isEmpty()) {
        for (const QString &seal : seals.split(QLatin1Char(',')))
            MessageAddStart(false, seal, time, false, 0);
    }
    return row;
}

void LumoTalkController::GetAllSchedule()
{
    // A second loop would deliver from the same list, so a running one is left alone. The loop
    // ends by itself once the list is empty and can then be started again.
    if (!m_remindLoop.isRunning())
        m_remindLoop = Engine::instance()->frames().start(remindDelivery(), this);
}

void LumoTalkController::ClearSchedule()
{
    lstMyRemind.clear();
    m_remindLoop.stop();
}

Routine LumoTalkController::remindDelivery()
{
    co_await wait(1.0);
    while (!lstMyRemind.isEmpty()) {
        // Reminder moments are the device's local time, as the device notification keeps them.
        const QDateTime now = Engine::instance()->clock().localNow();
        qsizetype due = -1;
        qint64 untilFirst = std::numeric_limits<qint64>::max();
        for (qsizetype i = 0; i < lstMyRemind.size(); ++i) {
            // Zero or less means due; QDateTime::msecsTo also gives 0 when a date is invalid, so
            // such a reminder counts as due at once. The first due entry in list order is taken,
            // not the earliest.
            const qint64 ms = now.msecsTo(lstMyRemind.at(i).getNotifyTime());
            if (ms <= 0) {
                due = i;
                break;
            }
            untilFirst = std::min(untilFirst, ms);
        }
        // With reminders 90 and 30 seconds away, untilFirst is 30000 and the loop sleeps 30.0
        // seconds, then goes through the list again.
        if (due < 0) {
            // Nothing due yet: a timer to the first moment rather than a look every second.
            co_await wait(double(untilFirst) / 1000.0);
            continue;
        }
        deliverRemind(lstMyRemind.takeAt(due));
        // At most one a second.
        if (!lstMyRemind.isEmpty())
            co_await wait(1.0);
    }
}

void LumoTalkController::deliverRemind(const TSchedule &schedule)
{
    DebugLog::Show(QStringLiteral("Show"));
    MessageAddRemind(schedule);
    // Stored with the reminder's own moment rather than the present, so a late delivery still
    // carries the time it was set for.
    storeLine(RemindToken::line(schedule), DateText::format(schedule.getNotifyTime(), DateText::kTalk), 0);
    if (m_services.planner)
        m_services.planner->updateRemind(schedule.event_id);
}

void LumoTalkController::PostLumoraLine(const QString &line)
{
    const QString time = nowText();
    storeLine(line, time, 0);
    MessageAdd(false, line, time);
}

void LumoTalkController::greet(const QString &line)
{
    // Drawn first and stored second: a call line such as [telephone:0] takes the last log id plus
    // one, which matches only while its own row is not yet inserted.
    const QString time = nowText();
    MessageAdd(false, line, time);
    storeLine(line, time, 0);
}

Routine LumoTalkController::greetFirstStart()
{
    // m_stopAction stays set through the whole greeting, 7.5 seconds of waits in all, and is
    // cleared only after the call line is posted.
    setFlag(m_stopAction, true);
    co_await wait(1.5);
    if (ErrorPopUpManager::HasInstance())
        ErrorPopUpManager::Instance()->ForceCloseLoading();
    greet(QStringLiteral("はじめまして♪ピルナだよ～"));
    co_await wait(1.5);
    greet(QStringLiteral("今日から毎日") + TalkPlaceholders::userName() +
          QStringLiteral("さんとおはなしできるなんて嬉しいな☆"));
    co_await wait(1.5);
    greet(QStringLiteral("これからた～くさんおはなししようね♡"));
    co_await wait(3.0);
    greet(QStringLiteral("[telephone:0]"));
    setFlag(m_stopAction, false);
}

Routine LumoTalkController::greetWelcomeBack()
{
    setFlag(m_stopAction, true);
    co_await wait(1.5);
    if (ErrorPopUpManager::HasInstance())
        ErrorPopUpManager::Instance()->ForceCloseLoading();
    greet(QStringLiteral("おかえりなさい♪"));
    co_await wait(1.5);
    greet(TalkPlaceholders::userName() + QStringLiteral("さんはやくかえってこないかなって待ってたの♪"));
    setFlag(m_stopAction, false);
}
