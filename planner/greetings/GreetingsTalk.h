#pragma once

#include <functional>
#include <QMetaObject>
#include <QObject>
#include <QString>

// The talk as the greetings see it: where her lines go, and whether its replayed log is in, as
// greetings come after it. The talk screen sits above the planner and implements this; the
// greetings reach it through their QObject property with qobject_cast.
class GreetingsTalk
{
public:
    virtual ~GreetingsTalk() = default;

    // The replayed log is in: the seasonal and random lines may come.
    virtual bool greetingsMayRun() const = 0;
    // Calls slot, in receiver's context, whenever greetingsMayRun() may have changed.
    virtual QMetaObject::Connection whenGreetingsMayRunChanges(QObject *receiver,
                                                               std::function<void()> slot) = 0;
    // Her line into the talk, at the moment's time text.
    virtual void postGreeting(const QString &line, const QString &time) = 0;
};

#define GreetingsTalk_iid "Lumora.GreetingsTalk"
Q_DECLARE_INTERFACE(GreetingsTalk, GreetingsTalk_iid)
