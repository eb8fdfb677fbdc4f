/*
 * Keeps two flags that bindings follow. Close raises only m_close and leaves m_active set, so the
 * object stays shown while it animates, and HideObject then clears both. Signals go out only on a
 * real change.
 */
#include "ui/AnimationController.h"

#include "platform/Engine.h"
#include "platform/Scenes.h"

AnimationController::AnimationController(QObject *parent) : QObject(parent) {}

void AnimationController::Open()
{
    setClosing(false);
    if (!m_active) {
        m_active = true;
        emit activeChanged();
    }
}

void AnimationController::Close()
{
    if (m_active)
        setClosing(true);
}

void AnimationController::HideObject()
{
    setClosing(false);
    if (m_active) {
        m_active = false;
        emit activeChanged();
    }
}

// Climbs this object's QObject parents until one is a loaded root; with no match nothing is
// unloaded.
void AnimationController::CloseCurrentScene()
{
    Scenes &scenes = Engine::instance()->scenes();
    for (QObject *root : scenes.loadedRoots()) {
        for (const QObject *o = this; o; o = o->parent()) {
            if (o == root) {
                scenes.unload(root->objectName());
                return;
            }
        }
    }
}

void AnimationController::setClosing(bool close)
{
    if (close != m_close) {
        m_close = close;
        emit closeChanged();
    }
}
