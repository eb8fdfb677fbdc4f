#pragma once

#include "platform/devices/LocalNotifications.h"

#include <QDBusConnection>
#include <QHash>
#include <QObject>

// Puts a notification on the desktop through the freedesktop notification service on the
// session bus, or writes it to the log when there is no bus or no service. Shown ones are
// remembered by id, so showing an id again replaces its notification and closing takes it away.
class FreedesktopNotifier final : public QObject
{
    Q_OBJECT
public:
    explicit FreedesktopNotifier(QDBusConnection bus, QObject *parent = nullptr);

    void show(int id, const NotificationContent &content);
    void close(int id);

private:
    void logOnly(int id, const NotificationContent &content, const QString &why);

    QDBusConnection m_bus;
    // Our id to the service's id of what it shows.
    QHash<int, uint> m_shown;
    // Ids whose showing the service has not answered yet, to whether they were closed meanwhile.
    QHash<int, bool> m_awaiting;
    // The newest look asked for an id while its showing was still unanswered.
    QHash<int, NotificationContent> m_next;
};
