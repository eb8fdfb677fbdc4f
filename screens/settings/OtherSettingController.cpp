#include "screens/settings/OtherSettingController.h"

#include "platform/DebugLog.h"
#include "platform/devices/AppInfo.h"
#include "platform/Engine.h"
#include "platform/Scenes.h"
#include "screens/settings/UserSettingFrameController.h"

QString OtherSettingController::versionText() const
{
    return QStringLiteral("Ver ") + Engine::instance()->appInfo().version();
}

void OtherSettingController::OpenPage(const QString &page)
{
    DebugLog::Show(QStringLiteral("settings: the page ") + page + QStringLiteral(" is not in this build"));
    if (m_frame)
        m_frame->ComingSoonPopUpOpen();
}

void OtherSettingController::OpenBackup()
{
    Engine::instance()->scenes().loadAdditive(QStringLiteral("DataBackup"));
}
