/*
 * Registers its parent with the scenes once QML completes it; without a parent it does nothing.
 */
#include "platform/KeepAcrossScenes.h"

#include "platform/Engine.h"
#include "platform/Scenes.h"

void KeepAcrossScenes::componentComplete()
{
    if (parent())
        Engine::instance()->scenes().keepAcrossScenes(parent());
}
