#pragma once

#include "platform/Routine.h"

#include <QList>
#include <QObject>
#include <QString>

class DatabaseHelper;
class FrameLoop;

// The character's replies on their way into the talk. The lines of a reply are stored at once,
// in one transaction, and then shown one second apart by one routine; a reply that arrives
// while lines of an earlier one are still pending follows that reply's last line. So the talk
// shows the lines in the order the log keeps them, and the next start replays the same talk.
// A flood of lines cannot hold the talk back: past a screen's worth waiting, every waiting line
// is drawn at once.
class ReplyDelivery : public QObject
{
    Q_OBJECT
public:
    // Lines of one reply past this are logged and dropped: the talk keeps 200 lines, and at a
    // line a second more would take minutes to show.
    static constexpr int kMaxLines = 200;
    // Lines that may wait their turn; one more and all of them are drawn together, so the newest
    // line is at most this many seconds behind.
    static constexpr int kMaxWaiting = 12;

    ReplyDelivery(DatabaseHelper &log, FrameLoop &frames, int maxLines = kMaxLines,
                  QObject *parent = nullptr);

    // Splits the value at every "," (empty pieces included), stores the lines and queues them,
    // the first one second after the later of now and the last pending line. False, with
    // nothing stored, when the store refuses them; the lines are shown all the same.
    bool add(int charaId, const QString &value, const QString &replyTime);

    // Lines stored and not shown yet.
    qsizetype pending() const { return m_queue.size() - m_next; }

private:
    struct Line
    {
        QString text;
        QString time;
        int storedId; // the row of a "[telephone:" line, which its missed-call bubble refers to
        double due;   // steady clock seconds
    };
    Routine deliver();
    void show(const Line &line);

    DatabaseHelper &m_log;
    FrameLoop &m_frames;
    const int m_maxLines;
    // Shown lines before m_next are dropped in bulk, so a long reply costs no shifting per line.
    QList<Line> m_queue;
    qsizetype m_next = 0;
    RoutineHandle m_delivery;
    bool m_flooding = false;
};
