// The talk's menu and the navigation from it: screens opened on top of the talk, outside pages
// in the in-app web view or the browser, the title, and the badge of unread notices.
#include "talk/LumoTalkController.h"

#include "net/status/DataManager.h"
#include "platform/AnalyticsReporter.h"
#include "platform/DebugLog.h"
#include "platform/Engine.h"
#include "platform/FrameLoop.h"
#include "platform/Preferences.h"
#include "platform/Scenes.h"
#include "screens/notices/OutsidePageController.h"
#include "screens/notices/PageRoute.h"
#include "sound/CorvelSoundEffectPlayer.h"
#include "store/PrefKeys.h"
#include "ui/ClosePopUpSetter.h"

// Opens and closes the talk's menu and carries out what its entries ask for. An entry stores its
// target in a member, then beginNavigation lets one coroutine run at a time: it waits briefly,
// opens the target, closes the menu and makes the talk clickable again. Scenes and outside pages
// share that one guard. Scenes go through openOnTop, which shows a popup for a name that is not
// registered. The notice badge is set from UpdateNumNewNotice and cleared when the notices are
// asked for.
void LumoTalkController::MenuButtonPush()
{
    if (m_menuOpen) {
        effect(&CorvelSoundEffectPlayer::PlayReturnBtn);
        setFlag(m_menuOpen, false);
    } else {
        effect(&CorvelSoundEffectPlayer::PlayClick);
        setFlag(m_menuPanel, true);
        // The stamp picker and the menu exclude each other; StampButtonPush closes the menu in the
        // same way.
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

void LumoTalkController::InputFieldFocused()
{
    CloseMenu();
    CloseStamp();
}

void LumoTalkController::MenuPanelAnimeFunction()
{
    // If the menu was opened again in the meantime the panel has to stay, so it goes only while
    // the menu is closed.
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
    // A press on Memo 0.2 seconds after Alarm starts no second coroutine but has already changed
    // SceneName, so only Memo opens.
    if (beginNavigation())
        Engine::instance()->frames().start(openSceneLater(), this);
}

bool LumoTalkController::beginNavigation()
{
    if (!m_clickable)
        return false;
    // Both openSceneLater and openUrlLater set this again at their end; an exit added before that
    // point would leave the menu entries without effect.
    setFlag(m_clickable, false);
    return true;
}

Routine LumoTalkController::openSceneLater()
{
    co_await wait(0.4);
    openOnTop(SceneName);
    closeMenuPanel();
    co_await wait(0.6);
    setFlag(m_clickable, true);
}

void LumoTalkController::OpenURL(const QUrl &address, const QString &title)
{
    SceneURL = address;
    SceneURLTitle = title;
    if (beginNavigation())
        Engine::instance()->frames().start(openUrlLater(), this);
}

Routine LumoTalkController::openUrlLater()
{
    co_await wait(0.2);
    closeMenuPanel();
    // The address is read only now, so another press during the 0.2 seconds replaces it. In the
    // in-app case the page is handed over before its scene is opened.
    switch (PageRoute::route(SceneURL)) {
    case PageRoute::Shown::InApp:
        OutsidePageController::ask(SceneURL, SceneURLTitle);
        openOnTop(OutsidePageController::kScene);
        break;
    case PageRoute::Shown::InBrowser:
        break;
    case PageRoute::Shown::Nowhere:
        ComingSoonPopUpOpen(ClosePopUpSetter::kNoPageTitle, ClosePopUpSetter::kNoPageText);
        break;
    }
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
void LumoTalkController::PushAlarm()
{
    OpenScene(QStringLiteral("Alarm"));
}
void LumoTalkController::PushMemo()
{
    OpenScene(QStringLiteral("Memo"));
}
void LumoTalkController::PushKisekase()
{
    OpenScene(QStringLiteral("Background"));
}
void LumoTalkController::PushWeather()
{
    checkStart();
    OpenScene(QStringLiteral("Weather"));
}

void LumoTalkController::PushSetting()
{
    // A settings screen that is already loaded is not opened a second time on top of itself.
    if (isScene_CurrentlyLoaded(QStringLiteral("UserSetting")))
        return;
    OpenScene(QStringLiteral("UserSetting"));
}

void LumoTalkController::MoveToOsirase()
{
    // The badge goes out and the last maximum is saved even when OpenScene finds another
    // navigation under way.
    setFlag(m_newNotice, false);
    Engine::instance()->preferences().setInt(PrefKeys::NumNewNotice, m_numNoticeMax);
    DebugLog::Show(QStringLiteral("NUM NOTICE: ") + QString::number(m_numNoticeMax));
    OpenScene(QStringLiteral("Osirase"));
}

void LumoTalkController::PushComic()
{
    AnalyticsReporter::AnalyticsOnClickMANGA();
    OpenURL(comicAddress, QStringLiteral("マンガ"));
}
void LumoTalkController::PushRadio()
{
    AnalyticsReporter::AnalyticsOnClickRADIO();
    OpenURL(radioAddress, QStringLiteral("動画"));
}
void LumoTalkController::PushHp()
{
    AnalyticsReporter::AnalyticsOnClickWEB();
    OpenURL(homeAddress, QStringLiteral("ホームページ"));
}

void LumoTalkController::MoveToTitle()
{
    Engine::instance()->scenes().load(QStringLiteral("Title"));
}

void LumoTalkController::UpdateNumNewNotice(int num, int max)
{
    m_numNoticeMax = max;
    if (num != m_numNewNotice) {
        m_numNewNotice = num;
        emit stateChanged();
    }
    // A count other than zero lights the badge: 3 gives a label with the number, -2 the general
    // text from noticeBadgeName, and 0 puts the badge out.
    setFlag(m_newNotice, num != 0);
}

QString LumoTalkController::noticeBadgeName() const
{
    if (!m_newNotice)
        return {};
    // Withdrawn notices show the badge too, with nothing to count.
    if (m_numNewNotice < 0)
        return QStringLiteral("新しいお知らせがあります");
    return QStringLiteral("未読のお知らせ%1件").arg(m_numNewNotice);
}

void LumoTalkController::openOnTop(const QString &name)
{
    Scenes &scenes = Engine::instance()->scenes();
    // A screen not in this build says it is coming.
    if (scenes.isRegistered(name))
        scenes.loadAdditive(name);
    else
        ComingSoonPopUpOpen(ClosePopUpSetter::kComingSoonTitle, ClosePopUpSetter::kComingSoonText);
}
