/*
 * Keeps a title and two pointers to member functions of the frame; each page method replaces all
 * three through show(), and a tap calls the pointer set at that time. A null pointer both hides
 * its button and makes its tap do nothing.
 */
#include "screens/settings/HeaderController.h"

#include "screens/settings/UserSettingFrameController.h"

// The frame is also the QObject parent and deletes this object with itself; it must not be null,
// as the taps call through it unchecked.
HeaderController::HeaderController(UserSettingFrameController *frame) : QObject(frame), m_frame(frame) {}

void HeaderController::show(const QString &title, Action left, Action right)
{
    m_title = title;
    m_left = left;
    m_right = right;
    emit changed();
}

void HeaderController::SettingTop()
{
    show(QStringLiteral("設定"), nullptr, &UserSettingFrameController::CloseScene);
}

void HeaderController::ProfileSetting()
{
    show(QStringLiteral("プロフィール"), &UserSettingFrameController::ProfileToList, nullptr);
}

void HeaderController::RestDaySetting()
{
    show(QStringLiteral("休日設定"), &UserSettingFrameController::RestDayChooserToProfile, nullptr);
}

void HeaderController::ShowWebview(const QString &title)
{
    show(title, &UserSettingFrameController::WebviewToList, nullptr);
}

void HeaderController::PushLeft()
{
    if (m_left)
        (m_frame->*m_left)();
}

void HeaderController::PushRight()
{
    if (m_right)
        (m_frame->*m_right)();
}
