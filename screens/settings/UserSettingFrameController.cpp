/*
 * Moves the settings screen between its states: a navigation method sets the state, the content
 * slides to it, and when the slide ends UserSettingAniController calls back here to set the title
 * bar and load or fill the page. State 1 serves both the profile and the web page, so two flags
 * say which one it is, and they are set before the state changes. The birthday chooser is only a
 * flag over the profile and has no state of its own.
 */
#include "screens/settings/UserSettingFrameController.h"

#include "account/profile/DayChooserController.h"
#include "screens/notices/SampleWebView.h"
#include "screens/settings/HeaderController.h"
#include "screens/settings/ProfileSettingController.h"
#include "sound/CorvelSoundEffectPlayer.h"
#include "ui/AnimationController.h"
#include "ui/ClosePopUpSetter.h"

UserSettingFrameController::UserSettingFrameController(QObject *parent)
    : QObject(parent), m_header(new HeaderController(this)), m_web(new SampleWebView(this)),
      m_pagePopUp(new ClosePopUpSetter(this)), m_scene(new AnimationController(this))
{
    SettingTop();
    connect(m_web, &SampleWebView::closed, this, &UserSettingFrameController::pageClosed);
}

QString UserSettingFrameController::webTitle(const QString &url)
{
    static const QList<QPair<QString, QString>> titles = {
        {QStringLiteral("contact.php"), QStringLiteral("お問い合わせ")},
        {QStringLiteral("contact-bag.php"), QStringLiteral("お問い合わせ")},
        {QStringLiteral("help2.5.php"), QStringLiteral("ヘルプ")},
        {QStringLiteral("privacy-policy.php"), QStringLiteral("プライバシーポリシー")},
        {QStringLiteral("terms-of-use.php"), QStringLiteral("利用規約")},
    };
    // A page matches anywhere in the address, so a query after it does no harm; the first match
    // wins.
    for (const auto &[page, title] : titles)
        if (url.contains(page))
            return title;
    return {};
}

void UserSettingFrameController::showFirstLevel(bool profile, bool web)
{
    if (profile != m_profileShown || web != m_webShown) {
        m_profileShown = profile;
        m_webShown = web;
        emit changed();
    }
}

void UserSettingFrameController::setState(int state)
{
    if (state != m_state) {
        m_state = state;
        emit changed();
    }
}

void UserSettingFrameController::SettingTop()
{
    m_header->SettingTop();
}

void UserSettingFrameController::CloseScene()
{
    // A second call while closing does nothing, so the return sound plays once.
    if (m_state == -1)
        return;
    setState(-1);
    CorvelSoundEffectPlayer::Play(&CorvelSoundEffectPlayer::PlayReturnBtn);
}

void UserSettingFrameController::ListToProfile()
{
    showFirstLevel(true, false);
    setState(1);
}

// The list's title is set as the slide starts, whereas a page opened from the list gets its title
// when the slide ends.
void UserSettingFrameController::ProfileToList()
{
    setState(0);
    SettingTop();
}

void UserSettingFrameController::ProfileToDayPicker()
{
    CorvelSoundEffectPlayer::Play(&CorvelSoundEffectPlayer::PlayClick);
    if (!m_dayChooserShown) {
        m_dayChooserShown = true;
        emit changed();
    }
    // The state stays at 1 here, so no slide end will set up the chooser; it has to be filled now.
    if (m_dayChooser)
        m_dayChooser->setView();
}

void UserSettingFrameController::DayPickerToProfile()
{
    CorvelSoundEffectPlayer::Play(&CorvelSoundEffectPlayer::PlayReturnBtn);
    if (m_dayChooserShown) {
        m_dayChooserShown = false;
        emit changed();
    }
    if (m_profile)
        m_profile->updateView();
}

void UserSettingFrameController::ProfileToRestDayChooser()
{
    setState(2);
}

// Going from 2 to 1 matches no branch in UserSettingAniController::StateReached, which acts on
// state 1 only when coming from 0. The profile and its title are therefore refreshed here.
void UserSettingFrameController::RestDayChooserToProfile()
{
    setState(1);
    if (m_profile)
        m_profile->updateView();
    ProfileSetting();
}

void UserSettingFrameController::ProfileSetting()
{
    m_header->ProfileSetting();
}

void UserSettingFrameController::RestDaySetting()
{
    m_header->RestDaySetting();
}

void UserSettingFrameController::ListToWebview(const QString &url)
{
    // Kept for later: ShowWebview and loadWebview read it once the page has slid in.
    m_webUrl = url;
    showFirstLevel(false, true);
    setState(1);
}

void UserSettingFrameController::WebviewToList()
{
    setState(0);
    SettingTop();
}

void UserSettingFrameController::ShowWebview()
{
    m_header->ShowWebview(webTitle(m_webUrl));
}

void UserSettingFrameController::loadWebview()
{
    m_web->showUrl(m_webUrl);
}

void UserSettingFrameController::listReached()
{
    // Done after the slide back, so the page stays up while it moves out.
    if (m_web->isOpen())
        m_web->dismiss();
}

void UserSettingFrameController::pageClosed(int state)
{
    // The page's own close leaves the settings.
    if (state == -1 && m_state != -1)
        setState(-1);
}

void UserSettingFrameController::NoPagePopUpOpen()
{
    CorvelSoundEffectPlayer::Play(&CorvelSoundEffectPlayer::PlayPopupOpen);
    m_pagePopUp->PopUpOpen(ClosePopUpSetter::kNoPageTitle, ClosePopUpSetter::kNoPageText);
}

void UserSettingFrameController::CloseAnimationEnded()
{
    m_scene->CloseCurrentScene();
}
