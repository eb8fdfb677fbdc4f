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
    // A shorter repeat would show without pause and rewrite the file at each showing.
    static constexpr qint64 kMinRepeatMs = 60 * 1000;

    explicit NotificationStore(QString filePath) : m_path(std::move(filePath)) {}

    // The stored notifications; none when there is no file. nowUtcMs names the file kept aside.
    // An entry repeating faster than kMinRepeatMs is left out (one log line for all of them);
    // dropped, when given, tells how many were.
    QList<PendingNotification> load(qint64 nowUtcMs, int *dropped = nullptr) const;
    // False (and a log line) when the file could not be written, or would be more than load
    // takes; the old file then stays.
    bool save(const QList<PendingNotification> &pending) const;

    QString filePath() const { return m_path; }
    // How many times this store wrote its file.
    int writes() const { return m_writes; }

private:
    QString m_path;
    mutable int m_writes = 0;
};
