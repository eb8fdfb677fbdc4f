#pragma once

#include "platform/Engine.h"
#include "platform/Scenes.h"
#include "platform/SingletonComponent.h"

// A component that lives for the whole run once a scene made it: the first one to wake becomes
// the shared instance and moves out of its scene; a later copy, made by the next scene that
// holds one, removes itself.
template <typename T>
class LongLived : public SingletonComponent<T>
{
protected:
    // Returns whether this object is the one that stays.
    static bool wake(T *self)
    {
        if (SingletonComponent<T>::HasInstance() && SingletonComponent<T>::Instance() != self) {
            self->deleteLater();
            return false;
        }
        SingletonComponent<T>::Register(self);
        Engine::instance()->scenes().keepAcrossScenes(self);
        return true;
    }
    // A gone instance lets the next run (a restart, the next test) build a fresh one.
    static void leave(T *self) { SingletonComponent<T>::Unregister(self); }
};
