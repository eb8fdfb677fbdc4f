#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

class UserSettingFrameController;

Q_MOC_INCLUDE("screens/settings/UserSettingFrameController.h")

// The settings' title bar: a title, a back button on the left and a close button on the right.
// Each page sets it whole, so a button never keeps the action of the page before.
class HeaderController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the title bar of the settings frame")
    // The page's title.
    Q_PROPERTY(QString title READ title NOTIFY changed)
    // The back button is shown.
    Q_PROPERTY(bool leftShown READ leftShown NOTIFY changed)
    // The close button is shown.
    Q_PROPERTY(bool rightShown READ rightShown NOTIFY changed)
public:
    explicit HeaderController(UserSettingFrameController *frame);

    QString title() const { return m_title; }
    bool leftShown() const { return m_left != nullptr; }
    bool rightShown() const { return m_right != nullptr; }

    // The list: "設定", the close button closes the screen.
    Q_INVOKABLE void SettingTop();
    // The profile: "プロフィール", back to the list.
    Q_INVOKABLE void ProfileSetting();
    // The rest days: "休日設定", back to the profile.
    Q_INVOKABLE void RestDaySetting();
    // An operator's page under its title, back to the list.
    Q_INVOKABLE void ShowWebview(const QString &title);

    // The buttons' taps run what the page bound to them.
    Q_INVOKABLE void PushLeft();
    Q_INVOKABLE void PushRight();

signals:
    void changed();

private:
    using Action = void (UserSettingFrameController::*)();
    void show(const QString &title, Action left, Action right);

    UserSettingFrameController *m_frame;
    QString m_title;
    Action m_left = nullptr;
    Action m_right = nullptr;
};
