#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QStringList>

class Clock;
class FrameLoop;

// What one device notification shows and how it calls for attention.
struct NotificationContent
{
    QString title;
    QString text;
    QColor accent;
    bool sound = true;
    bool vibration = true;
    bool lights = true;
    QString largeIcon; // empty: none
    QString soundName; // a sound resource by name without extension; empty: the default
    QString channel = QStringLiteral("default");
    QStringList actions; // button labels; empty: none

    bool operator==(const NotificationContent &) const = default;
};

// The device's local notifications, shown at a set moment whether or not the app runs. An id
// names one notification: scheduling again with an id in use replaces the earlier one, pending
// or shown. Delays are milliseconds counted from the call.
class LocalNotifications : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // The repeat interval of a weekly notification.
    static constexpr qint64 kWeekMs = 7LL * 24 * 60 * 60 * 1000;

    // The engine hands over its clock and frame loop once they exist; services that keep time
    // of their own measure their due moments on them.
    virtual void attach(const Clock &clock, FrameLoop &frames) = 0;

    // Shows the notification once, delayMs from now.
    virtual void scheduleOnce(int id, qint64 delayMs, const NotificationContent &content) = 0;
    // Shows it firstDelayMs from now and then every intervalMs (alarms repeat weekly).
    virtual void scheduleRepeating(int id, qint64 firstDelayMs, qint64 intervalMs,
                                   const NotificationContent &content) = 0;
    // Removes the pending or shown notification; an id not in use is left alone.
    virtual void cancel(int id) = 0;
    // cancel(id) and then scheduleOnce, as one change: a stop between the two loses nothing.
    virtual void replaceOnce(int id, qint64 delayMs, const NotificationContent &content) = 0;
    // Opens the device's list of notifications.
    virtual void showList() = 0;
};
