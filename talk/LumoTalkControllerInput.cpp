// The talk's input bar and stamp picker, the lines waiting for the link, its popups and picture
// viewer, and the bubble taps.
#include "talk/LumoTalkController.h"

#include "net/chat/ChatOutbox.h"
#include "net/chat/SocketIOManager.h"
#include "platform/AnalyticsReporter.h"
#include "platform/DebugLog.h"
#include "platform/Engine.h"
#include "platform/Preferences.h"
#include "sound/CorvelSoundEffectPlayer.h"
#include "store/DatabaseHelper.h"
#include "store/PrefKeys.h"
#include "talk/TalkLink.h"
#include "talk/TalkPlanner.h"

#include <algorithm>
#include <utility>

// Turns what the user does in the talk into lines, popups and screens. Typed text and stamps leave
// through one send, which hands them to the services' link or else to the socket manager. Lines
// still waiting are drawn as marked bubbles, and their rows are queued in m_waitingRows in outbox
// order, so a delivery clears the mark at the front. Bubble taps are given a row, check it against
// the model, then open details, a picture or a call; m_recallMessage remembers the call bubble
// that later call events update.
void LumoTalkController::setMessageInputText(const QString &text)
{
    if (text != m_inputText) {
        m_inputText = text;
        emit messageInputTextChanged();
    }
}

bool LumoTalkController::canSend() const
{
    // QString::trimmed() takes the ideographic space too, which a Japanese keyboard types.
    return !m_inputText.trimmed().isEmpty();
}

bool LumoTalkController::send(const QString &text, int itemId)
{
    // A link takes precedence, and a line given to it counts as accepted, since its answer is not
    // looked at; only the socket path can report a refusal, including when no socket manager
    // exists.
    if (m_services.link) {
        m_services.link->Send(text, itemId);
        return true;
    }
    return SocketIOManager::HasInstance() && SocketIOManager::Instance()->Send(text, itemId);
}

void LumoTalkController::SendMessage()
{
    // A line the outbox refused stays in the field, to be sent again.
    if (send(m_inputText, 0))
        setMessageInputText(QString());
    CloseMenu();
    CloseStamp();
}

void LumoTalkController::MessageWaiting(const QString &line)
{
    const int before = m_bubbles->size();
    addLive(true, line, QString(), 0);
    markWaiting(before);
}

void LumoTalkController::replayWaiting()
{
    const ChatOutbox *outbox =
        SocketIOManager::HasInstance() ? SocketIOManager::Instance()->outbox() : nullptr;
    if (!outbox)
        return;
    // Lines typed before the replay are drawn already: they are the newest of the outbox.
    const QList<int> drawn = std::exchange(m_waitingRows, {});
    // With 5 lines in the outbox and 2 already drawn, older is 3, so indexes 0 to 2 are drawn
    // here. The clamp to 0 covers an outbox that now holds fewer lines than were drawn.
    const qsizetype older = std::max<qsizetype>(0, outbox->lines().size() - drawn.size());
    for (qsizetype i = 0; i < older; ++i) {
        const int before = m_bubbles->size();
        addReplayed(true, outbox->lines().at(i).value, QString(), 0);
        markWaiting(before);
    }
    // The replayed rows belong to older lines, so they go ahead of the ones drawn before;
    // WaitingDelivered takes from the front and would otherwise clear the wrong bubble.
    m_waitingRows += drawn;
}

// Marks the newest bubble as waiting and queues its row. It takes the last row as the new one, so
// it must run straight after the line is drawn; an unchanged size means that no bubble was added.
void LumoTalkController::markWaiting(int before)
{
    if (m_bubbles->size() == before)
        return;
    const int row = m_bubbles->size() - 1;
    m_bubbles->change(row, [](MassegeInput &bubble) { bubble.waiting = true; });
    m_waitingRows.append(row);
}

void LumoTalkController::WaitingDelivered(const QString &time)
{
    // A delivery that matches no queued row changes nothing; takeFirst must not be called on an
    // empty list.
    if (m_waitingRows.isEmpty())
        return;
    m_bubbles->change(m_waitingRows.takeFirst(), [&time](MassegeInput &bubble) {
        bubble.waiting = false;
        bubble.InputTime = time;
        bubble.TimeText = time;
    });
}

void LumoTalkController::StampButtonPush()
{
    if (m_stampOpen) {
        effect(&CorvelSoundEffectPlayer::PlayReturnBtn);
        setFlag(m_stampOpen, false);
        return;
    }
    effect(&CorvelSoundEffectPlayer::PlayClick);
    setFlag(m_menuOpen, false);
    setFlag(m_stampOpen, true);
    setFlag(m_menuArrow, m_menuOpen);
}

void LumoTalkController::SendStamp(int stampId)
{
    AnalyticsReporter::AnalyticsUseStamp(stampId);
    send(QStringLiteral("[stamp:%1]").arg(stampId), stampId);
    setFlag(m_stampOpen, false);
}

void LumoTalkController::PushScreenShot()
{
    // As behind every other entry, the menu slides shut behind what it opens.
    closeMenuPanel();
    ComingSoonPopUpOpen(
        QStringLiteral("スクリーンショット"),
        QStringLiteral("ルモーラとの会話をおともだちとシェアできる機能だよ♪\n楽しみにしていてね！"));
}

void LumoTalkController::ComingSoonPopUpOpen(const QString &title, const QString &text)
{
    effect(&CorvelSoundEffectPlayer::PlayPopupOpen);
    m_oneButton->PopUpOpen(title, text);
}

void LumoTalkController::ClosePopUpOpen()
{
    effect(&CorvelSoundEffectPlayer::PlayPopupOpen);
    m_closePopUp->Open();
}

void LumoTalkController::ClosePopupClose()
{
    effect(&CorvelSoundEffectPlayer::PlayPopupClose);
    m_closePopUp->HideObject();
}

void LumoTalkController::ShowShareNotice(bool show)
{
    setFlag(m_shareNotice, show);
    if (!show)
        m_sharePopup->Open();
}

void LumoTalkController::ShareTweeter()
{
    effect(&CorvelSoundEffectPlayer::PlayPopClose);
    m_sharePopup->Close();
}

void LumoTalkController::ViewImage(const QUrl &picture, double x, double y, const QString &title)
{
    m_imageView->open(picture, QPointF(x, y), title);
}

void LumoTalkController::GoToDetails(int row)
{
    effect(&CorvelSoundEffectPlayer::PlayClick);
    if (row < 0 || row >= m_bubbles->rowCount())
        return;
    if (OpenScheduleDetails(m_bubbles->at(row).InputSchedule))
        DebugLog::Show(QStringLiteral("Go to Details"));
}

// The schedule is looked up again by its id because a bubble can outlive it: a deleted one gives a
// popup and false, a missing planner only false. True means the opening was asked for; openOnTop
// may still answer with a popup when the Schedule scene is not registered.
bool LumoTalkController::OpenScheduleDetails(const TSchedule &schedule)
{
    if (!m_services.planner)
        return false;
    if (!m_services.planner->storedSchedule(schedule.event_id)) {
        ComingSoonPopUpOpen(QString(), QStringLiteral("このスケジュールは削除されています。"));
        return false;
    }
    m_services.planner->openDetails(schedule);
    Engine::instance()->preferences().setString(PrefKeys::OpenSchedule, QStringLiteral("YES"));
    openOnTop(QStringLiteral("Schedule"));
    return true;
}

void LumoTalkController::GoToImage(int row, double x, double y)
{
    if (row < 0 || row >= m_bubbles->rowCount())
        return;
    effect(&CorvelSoundEffectPlayer::PlayPopOpen);
    DebugLog::ShowFormat(QStringLiteral("Go to Image {0} : {1}"), {QString::number(x), QString::number(y)});
    ViewImage(m_bubbles->at(row).StampSprite, x, y, m_bubbles->pictureName(row));
}

void LumoTalkController::GoToWeather()
{
    effect(&CorvelSoundEffectPlayer::PlayClick);
    openOnTop(QStringLiteral("Weather"));
}

void LumoTalkController::ReplayCall(int row)
{
    if (row < 0 || row >= m_bubbles->rowCount())
        return;
    const MassegeInput &bubble = m_bubbles->at(row);
    int messageId = 0;
    // Only a missed call is tied to its bubble and log row. Other calls replay with message id 0
    // and leave m_recallMessage as it was.
    if (bubble.isMissedCall()) {
        m_recallMessage = row;
        messageId = bubble.idMissCall;
    }
    emit callStart(bubble.CallVoice, messageId);
}

void LumoTalkController::followRecall(CallPhase phase)
{
    // The row is checked on each event because it is -1 outside a recall, and it must still hold a
    // call bubble before its phase is changed.
    if (m_recallMessage < 0 || m_recallMessage >= m_bubbles->size() ||
        m_bubbles->at(m_recallMessage).kind != BubbleTemplate::LumoraCall)
        return;
    if (m_bubbles->at(m_recallMessage).callPhase == phase)
        return;
    m_bubbles->change(m_recallMessage, [phase](MassegeInput &bubble) { bubble.callPhase = phase; });
}

void LumoTalkController::answerRecall(int messageId)
{
    if (m_services.log && !m_services.log->updateMissCallMessage(messageId))
        qCWarning(lumoraLog, "talk: the answered call's log row %d is left as it was", messageId);
}

void LumoTalkController::endRecall(const QString &length)
{
    // Reading and clearing the row in one step ends the recall, so a second end finds -1 and
    // leaves the finished bubble's length alone.
    const int row = std::exchange(m_recallMessage, -1);
    if (row >= 0 && row < m_bubbles->size() && m_bubbles->at(row).kind == BubbleTemplate::LumoraCall) {
        m_bubbles->change(row, [&length](MassegeInput &bubble) {
            bubble.InputMessage = length;
            bubble.UpdateCallData();
            bubble.callPhase = CallPhase::Over;
        });
    }
}
