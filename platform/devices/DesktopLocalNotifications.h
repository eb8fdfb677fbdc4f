#pragma once

#include "platform/devices/DesktopMusicControl.h"
#include "platform/devices/FreedesktopNotifier.h"
#include "platform/devices/LocalNotifications.h"
#include "platform/devices/NotificationStore.h"
#include "platform/Routine.h"

#include <QMap>
#include <QPointer>

// Local notifications on the desktop: the pending ones live in one file of the data folder;
// while the app runs each is shown when it falls due, and at start the ones that fell due while
// the app was closed are shown once. A timer waits for the earliest due moment only, so an idle
// app stays asleep. A notification's named sound is the app's to play (see DesktopMusicControl).
class DesktopLocalNotifications final : public LocalNotifications
{
    Q_OBJECT
public:
    // sounds plays the named sounds; null leaves them to the notification server.
    DesktopLocalNotifications(const QString &dataFolder, QDBusConnection bus, DesktopMusicControl *sounds,
                              QObject *parent = nullptr);
    ~DesktopLocalNotifications() override;

    void attach(const Clock &clock, FrameLoop &frames) override;
    void scheduleOnce(int id, qint64 delayMs, const NotificationContent &content) override;
    void scheduleRepeating(int id, qint64 firstDelayMs, qint64 intervalMs,
                           const NotificationContent &content) override;
    void cancel(int id) override;
    void replaceOnce(int id, qint64 delayMs, const NotificationContent &content) override;
    // The desktop has no list of its own: the pending ones go to the log.
    void showList() override;

    QList<PendingNotification> pending() const { return m_pending.values(); }
    QString storePath() const { return m_store.filePath(); }
    // How many times the file was written.
    int storeWrites() const { return m_store.writes(); }

signals:
    // A notification was shown (on the desktop or, without a service, in the log).
    void shown(int id, const QString &title);

private:
    void put(int id, qint64 delayMs, qint64 intervalMs, const NotificationContent &content);
    // ring: the ones falling due now sound; what fell due while the app was closed does not.
    // save: write the file even when nothing is due.
    void showDue(bool ring, bool save = false);
    // What the notification server is to sound of the content.
    NotificationContent sounded(NotificationContent content, bool ring);
    void rearm();
    bool persist();
    Routine showWhenDue();
    qint64 nowMs() const;

    NotificationStore m_store;
    FreedesktopNotifier m_notifier;
    QPointer<DesktopMusicControl> m_sounds;
    const Clock *m_clock = nullptr;
    FrameLoop *m_frames = nullptr;
    QMap<int, PendingNotification> m_pending;
    RoutineHandle m_timer;
};
