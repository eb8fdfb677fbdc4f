#pragma once

#include <QJSEngine>
#include <QPointer>

class QQmlEngine;

// The shared instance of a long-lived service. The composition root builds one object of each
// service type and owns it; the object registers itself as it is made, and Instance() returns it
// while it lives. QML reaches it as a singleton through create(), which hands out that object and
// leaves it in C++ ownership.
template <typename T> class SingletonComponent
{
public:
    static T *Instance() { return s_instance; }
    static bool HasInstance() { return !s_instance.isNull(); }

    static T *create(QQmlEngine *, QJSEngine *)
    {
        T *object = s_instance;
        if (object)
            QJSEngine::setObjectOwnership(object, QJSEngine::CppOwnership);
        return object;
    }

protected:
    // A rebuilt service replaces the one that is on its way out.
    static void Register(T *object) { s_instance = object; }
    static void Unregister(T *object)
    {
        if (s_instance == object)
            s_instance = nullptr;
    }

private:
    static inline QPointer<T> s_instance;
};
