#pragma once

#include "platform/Engine.h"
#include "platform/Scenes.h"

#include <QDebug>
#include <QMetaObject>
#include <QPointer>

// A typed shared instance for long-lived components. The first object of the type to wake
// registers itself; later copies do not replace it. Instance() also finds an unregistered object
// in the loaded scenes, and says so in the log when the registered one is gone.
template <typename T>
class SingletonComponent
{
public:
    static T *Instance()
    {
        if (s_instance)
            return s_instance;
        if (s_registered) {
            qWarning("%s instance already destroyed; check HasInstance first", T::staticMetaObject.className());
            return nullptr;
        }
        if (Engine *engine = Engine::instance()) {
            if (T *found = engine->scenes().template findInScenes<T>())
                Register(found);
        }
        return s_instance;
    }

    static bool HasInstance() { return !s_instance.isNull(); }

protected:
    // Called when an object of the type wakes.
    static void Register(T *object)
    {
        if (!s_instance) {
            s_instance = object;
            s_registered = true;
        }
    }
    // Called by the registered object when a run ends on purpose, so the next run starts fresh.
    static void Unregister(T *object)
    {
        if (s_instance == object) {
            s_instance = nullptr;
            s_registered = false;
        }
    }

private:
    static inline QPointer<T> s_instance;
    static inline bool s_registered = false;
};
