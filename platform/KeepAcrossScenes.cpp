/*
 * Hands its parent to the shared engine's scenes on completion.
 */
#include "KeepAcrossScenes.h"

#include "Engine.h"
#include "Scenes.h"

void KeepAcrossScenes::componentComplete()
{
    if (parent())
        Engine::instance()->scenes().keepAcrossScenes(parent());
}
