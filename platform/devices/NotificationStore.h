#pragma once

#include "platform/devices/LocalNotifications.h"

#include <QList>
#include <QString>

// One notification waiting to be shown.
struct PendingNotification
{
    int id = 0;
    qint64 dueUtcMs = 0;   // next showing, milliseconds since the epoch
    qint64 intervalMs = 0; // repeat interval; 0: shown once
    NotificationContent content;

    bool operator==(const PendingNotification &) const = default;
};

// The pending notifications of the desktop service, kept as one JSON file in the data folder so
// that they survive the app's end. Every save replaces the file atomically; a file that cannot
// be read is kept aside and the store starts empty.
class NotificationStore
{
public:
    // Past these the file is not ours to trust.
    static constexpr qint64 kMaxFileBytes = 1 << 20;
    static constexpr int kMaxEntries = 4096;

    explicit NotificationStore(QString filePath) : m_path(std::move(filePath)) {}

    // The stored notifications; none when there is no file. nowUtcMs names the file kept aside.
    QList<PendingNotification> load(qint64 nowUtcMs) const;
    // False (and a log line) when the file could not be written; the old file then stays.
    bool save(const QList<PendingNotification> &pending) const;

    QString filePath() const { return m_path; }

private:
    QString m_path;
};
