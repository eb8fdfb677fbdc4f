// The talk's input bar, stamp picker, menu, navigation, popups and bubble taps.
#include "LumoTalkController.h"

#include "CorvelSoundEffectPlayer.h"
#include "DataManager.h"
#include "DebugLog.h"
#include "Engine.h"
#include "FrameLoop.h"
#include "Preferences.h"
#include "Scenes.h"
#include "SocketIOManager.h"
#include "TalkLink.h"
#include "TalkPlanner.h"
#include "devices/Browser.h"

namespace {
void effect(void (CorvelSoundEffectPlayer::*op)())
{
    CorvelSoundEffectPlayer::Play(op);
}

Scenes &scenes()
{
    return Engine::instance()->scenes();
}

// Opens a screen on top of the talk; a screen not in this build says it is coming.
void openOnTop(LumoTalkController &talk, const QString &name)
{
    if (scenes().isRegistered(name))
        scenes().loadAdditive(name);
    else
        talk.ComingSoonPopUpOpen(QStringLiteral("準備中"), QStringLiteral("この機能はもうすぐ使えるようになるよ♪\n楽しみにしていてね！"));
}
} // namespace

void LumoTalkController::setMessageInputText(const QString &text)
{
    if (text != m_inputText) {
        m_inputText = text;
        emit messageInputTextChanged();
    }
}

void LumoTalkController::send(const QString &text, int itemId)
{
    if (m_services.link)
        m_services.link->Send(text, itemId);
    else if (SocketIOManager::HasInstance())
        SocketIOManager::Instance()->Send(text, itemId);
}

void LumoTalkController::SendMessage()
{
    send(m_inputText, 0);
    setMessageInputText(QString());
    CloseMenu();
    CloseStamp();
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
    send(QStringLiteral("[stamp:%1]").arg(stampId), stampId);
    setFlag(m_stampOpen, false);
}

void LumoTalkController::MenuButtonPush()
{
    if (m_menuOpen) {
        effect(&CorvelSoundEffectPlayer::PlayReturnBtn);
        setFlag(m_menuOpen, false);
    } else {
        effect(&CorvelSoundEffectPlayer::PlayClick);
        setFlag(m_menuPanel, true);
        setFlag(m_stampOpen, false);
        setFlag(m_menuOpen, true);
        emit noticeCountRequested();
    }
    setFlag(m_menuArrow, m_menuOpen);
}

void LumoTalkController::CloseMenu()
{
    setFlag(m_menuOpen, false);
}

void LumoTalkController::CloseStamp()
{
    setFlag(m_stampOpen, false);
}

void LumoTalkController::MenuPanelAnimeFunction()
{
    if (!m_menuOpen)
        setFlag(m_menuPanel, false);
}

void LumoTalkController::closeMenuPanel()
{
    setFlag(m_menuOpen, false);
    setFlag(m_menuArrow, false);
}

void LumoTalkController::OpenScene(const QString &sceneName)
{
    // The name is read when the wait ends, so the last button pressed in the meantime wins.
    SceneName = sceneName;
    if (beginNavigation())
        Engine::instance()->frames().start(openSceneLater(), this);
}

bool LumoTalkController::beginNavigation()
{
    if (!m_clickable)
        return false;
    setFlag(m_clickable, false);
    return true;
}

Routine LumoTalkController::openSceneLater()
{
    co_await wait(0.4);
    openOnTop(*this, SceneName);
    closeMenuPanel();
    co_await wait(0.6);
    setFlag(m_clickable, true);
}

void LumoTalkController::OpenURL(const QUrl &address)
{
    SceneURL = address;
    if (beginNavigation())
        Engine::instance()->frames().start(openUrlLater(), this);
}

Routine LumoTalkController::openUrlLater()
{
    co_await wait(0.2);
    closeMenuPanel();
    Engine::instance()->browser().openUrl(SceneURL);
    co_await wait(0.2);
    setFlag(m_clickable, true);
}

// The schedule and weather screens start from their first page when opened from the menu.
static void checkStart()
{
    if (DataManager *shared = DataManager::Instance())
        shared->CheckStart = true;
}

void LumoTalkController::PushSchedule()
{
    checkStart();
    OpenScene(QStringLiteral("Schedule"));
}
void LumoTalkController::PushAlarm() { OpenScene(QStringLiteral("Alarm")); }
void LumoTalkController::PushMemo() { OpenScene(QStringLiteral("Memo")); }
void LumoTalkController::PushKisekase() { OpenScene(QStringLiteral("Background")); }
void LumoTalkController::PushWeather()
{
    checkStart();
    OpenScene(QStringLiteral("Weather"));
}

void LumoTalkController::PushSetting()
{
    if (isScene_CurrentlyLoaded(QStringLiteral("UserSetting")))
        return;
    OpenScene(QStringLiteral("UserSetting"));
}

void LumoTalkController::MoveToOsirase()
{
    setFlag(m_newNotice, false);
    Engine::instance()->preferences().setInt(QStringLiteral("NUM_NEW_NOTICE"), m_numNoticeMax);
    DebugLog::Show(QStringLiteral("NUM NOTICE: ") + QString::number(m_numNoticeMax));
    OpenScene(QStringLiteral("Osirase"));
}

void LumoTalkController::PushComic() { OpenURL(comicAddress); }
void LumoTalkController::PushRadio() { OpenURL(radioAddress); }
void LumoTalkController::PushHp() { OpenURL(homeAddress); }

void LumoTalkController::PushScreenShot()
{
    ComingSoonPopUpOpen(QStringLiteral("スクリーンショット"),
                        QStringLiteral("ルモーラとの会話をおともだちとシェアできる機能だよ♪\n楽しみにしていてね！"));
}

void LumoTalkController::MoveToTitle()
{
    scenes().load(QStringLiteral("Title"));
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

void LumoTalkController::ViewImage(const QUrl &picture, double x, double y)
{
    m_imageView->open(picture, QPointF(x, y));
}

void LumoTalkController::UpdateNumNewNotice(int num, int max)
{
    setFlag(m_newNotice, num != 0);
    m_numNoticeMax = max;
}

void LumoTalkController::GoToDetails(int row)
{
    effect(&CorvelSoundEffectPlayer::PlayClick);
    if (row < 0 || row >= m_bubbles->rowCount() || !m_services.planner)
        return;
    const TSchedule schedule = m_bubbles->at(row).InputSchedule;
    if (!m_services.planner->storedSchedule(schedule.event_id)) {
        ComingSoonPopUpOpen(QString(), QStringLiteral("このスケジュールは削除されています。"));
        return;
    }
    DebugLog::Show(QStringLiteral("Go to Details"));
    m_services.planner->openDetails(schedule);
    Engine::instance()->preferences().setString(QStringLiteral("OPEN_SCHEDULE"), QStringLiteral("YES"));
    openOnTop(*this, QStringLiteral("Schedule"));
}

void LumoTalkController::GoToImage(int row, double x, double y)
{
    if (row < 0 || row >= m_bubbles->rowCount())
        return;
    effect(&CorvelSoundEffectPlayer::PlayPopOpen);
    DebugLog::ShowFormat(QStringLiteral("Go to Image {0} : {1}"), {QString::number(x), QString::number(y)});
    ViewImage(m_bubbles->at(row).StampSprite, x, y);
}

void LumoTalkController::GoToWeather()
{
    effect(&CorvelSoundEffectPlayer::PlayClick);
    openOnTop(*this, QStringLiteral("Weather"));
}

void LumoTalkController::ReplayCall(int row)
{
    if (row < 0 || row >= m_bubbles->rowCount())
        return;
    const MassegeInput &bubble = m_bubbles->at(row);
    int messageId = 0;
    if (bubble.isMissedCall()) {
        m_recallMessage = row;
        messageId = bubble.idMissCall;
    }
    // The first call's hint has done its work once a call is returned.
    setFlag(m_tutorial, false);
    emit callStart(bubble.CallVoice, messageId);
}
