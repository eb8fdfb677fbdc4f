/*
 * Writes a debug log line when the background chooser's opening or closing animation reports its
 * end.
 */
#include "screens/background/BackgroundSettingAniController.h"

#include "platform/DebugLog.h"

void BackgroundSettingAniController::OpenEnded()
{
    DebugLog::Show(QStringLiteral("<tavrin> background chooser open"));
}

void BackgroundSettingAniController::CloseEnded()
{
    DebugLog::Show(QStringLiteral("<tavrin> background chooser closed"));
}
