#pragma once

#include "net/chat/TalkingData.h"

#include <QDateTime>
#include <QList>
#include <QString>

// The user's lines that wait for the chat server, oldest first, kept in one JSON file of the data
// folder so that a restart of the app loses none of them. A line leaves only when the server's
// echo has confirmed it. Every change replaces the file atomically; a file that cannot be read is
// kept aside and the outbox starts empty.
class ChatOutbox
{
public:
    static inline const QString kFileName = QStringLiteral("outbox.json");
    // The client's own bounds on what waits for a link; past them a line is refused.
    static constexpr int kMaxLines = 64;
    static constexpr qint64 kMaxFileBytes = 256 * 1024;

    // Reads the file, if any; `now` names the file when it is kept aside.
    ChatOutbox(QString filePath, const QDateTime &now);

    const QList<TalkingData> &lines() const { return m_lines; }
    bool isEmpty() const { return m_lines.isEmpty(); }
    // Appends the line once the file holds it; false (and nothing changes) when the outbox is
    // full or the file could not be written.
    bool add(const TalkingData &line);
    // The oldest line was delivered: it goes, whatever the disk says. False when the file still
    // holds it (a restart would send it again).
    bool removeFirst();

    QString filePath() const { return m_path; }

private:
    static QByteArray written(const QList<TalkingData> &lines);
    bool write(const QByteArray &bytes) const;
    QList<TalkingData> read(const QDateTime &now) const;

    QString m_path;
    QList<TalkingData> m_lines;
};
