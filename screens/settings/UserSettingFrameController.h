#pragma once

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class AnimationController;
class ClosePopUpSetter;
class DayChooserController;
class HeaderController;
class ProfileSettingController;
class SampleWebView;

Q_MOC_INCLUDE("ui/AnimationController.h")
Q_MOC_INCLUDE("ui/ClosePopUpSetter.h")
Q_MOC_INCLUDE("account/profile/DayChooserController.h")
Q_MOC_INCLUDE("screens/settings/HeaderController.h")
Q_MOC_INCLUDE("screens/settings/ProfileSettingController.h")
Q_MOC_INCLUDE("screens/notices/SampleWebView.h")

// The settings screen over the talk: its title bar and the way between the list and its pages.
// The content slides by "state"; the page that has slid in is set up by UserSettingAniController.
class UserSettingFrameController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // The content's place: 0 the list, 1 a page of the list, 2 a page of that page, -1 closing.
    Q_PROPERTY(int state READ state NOTIFY changed)
    // The page of the first level is the profile.
    Q_PROPERTY(bool profileShown READ profileShown NOTIFY changed)
    // The page of the first level is an operator's page in the web view.
    Q_PROPERTY(bool webShown READ webShown NOTIFY changed)
    // That page.
    Q_PROPERTY(SampleWebView *web READ web CONSTANT)
    // The birthday chooser is over the profile.
    Q_PROPERTY(bool dayChooserShown READ dayChooserShown NOTIFY changed)
    Q_PROPERTY(HeaderController *header READ header CONSTANT)
    // The one-button popup of a page that could not open.
    Q_PROPERTY(ClosePopUpSetter *PagePopUp READ pagePopUp CONSTANT)
    Q_PROPERTY(ProfileSettingController *profile MEMBER m_profile)
    Q_PROPERTY(DayChooserController *dayChooser MEMBER m_dayChooser)
public:
    explicit UserSettingFrameController(QObject *parent = nullptr);

    int state() const { return m_state; }
    bool profileShown() const { return m_profileShown; }
    bool webShown() const { return m_webShown; }
    SampleWebView *web() const { return m_web; }
    bool dayChooserShown() const { return m_dayChooserShown; }
    HeaderController *header() const { return m_header; }
    ClosePopUpSetter *pagePopUp() const { return m_pagePopUp; }

    // The title of an operator's page by its address; empty for a page not known.
    static QString webTitle(const QString &url);

    Q_INVOKABLE void SettingTop();
    Q_INVOKABLE void CloseScene();
    Q_INVOKABLE void ListToProfile();
    Q_INVOKABLE void ProfileToList();
    Q_INVOKABLE void ProfileToDayPicker();
    Q_INVOKABLE void DayPickerToProfile();
    Q_INVOKABLE void ProfileToRestDayChooser();
    Q_INVOKABLE void RestDayChooserToProfile();
    Q_INVOKABLE void ProfileSetting();
    Q_INVOKABLE void RestDaySetting();
    // An operator's page slides in and loads when it is in view.
    Q_INVOKABLE void ListToWebview(const QString &url);
    Q_INVOKABLE void WebviewToList();
    Q_INVOKABLE void ShowWebview();
    Q_INVOKABLE void loadWebview();
    // The list is in view again: a page left behind goes.
    void listReached();

    // A page that neither the web view nor the browser could open.
    Q_INVOKABLE void NoPagePopUpOpen();
    // The close animation has ended: the screen goes and the talk is left.
    Q_INVOKABLE void CloseAnimationEnded();

signals:
    void changed();

private:
    void setState(int state);
    void showFirstLevel(bool profile, bool web);
    void pageClosed(int state);

    int m_state = 0;
    bool m_profileShown = false;
    bool m_webShown = false;
    bool m_dayChooserShown = false;
    QString m_webUrl;
    HeaderController *m_header;
    SampleWebView *m_web;
    ClosePopUpSetter *m_pagePopUp;
    AnimationController *m_scene;
    QPointer<ProfileSettingController> m_profile;
    QPointer<DayChooserController> m_dayChooser;
};
