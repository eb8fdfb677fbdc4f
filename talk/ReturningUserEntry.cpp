#include "ReturningUserEntry.h"

#include "AppConfig.h"
#include "Engine.h"
#include "FrameLoop.h"
#include "Preferences.h"
#include "Scenes.h"

bool ReturningUserEntry::isReturningUser()
{
    const Preferences &prefs = Engine::instance()->preferences();
    return prefs.hasKey(QStringLiteral("isFirstTime")) && prefs.getInt(QStringLiteral("isFirstTime")) != 0;
}

void ReturningUserEntry::componentComplete()
{
    // The weather asks for a position later; the permission is asked now, without waiting.
    Engine::instance()->location().requestPermission();
    // Maintenance and updates hold the app on the title, where their popup is.
    if (isReturningUser() && !AppConfig::isMaintance() && !AppConfig::isUpdate())
        Engine::instance()->frames().start(enterTalk(), this);
}

Routine ReturningUserEntry::enterTalk()
{
    // The title scene is still being made now; the change waits for the next frame.
    co_await nextFrame();
    Engine::instance()->scenes().load(QStringLiteral("MainTalk"));
}
