/*
 * Turns one comma-separated reply into stored lines and shows them at a steady pace. add() splits,
 * stores and queues the lines with absolute due times, and the deliver() routine shows each when
 * its time comes. Both share m_queue and m_next, so add() stops the routine before it empties a
 * queue that still has lines waiting.
 */
#include "net/chat/ReplyDelivery.h"

#include "net/chat/TalkLineSink.h"
#include "platform/Clock.h"
#include "platform/DebugLog.h"
#include "platform/FrameLoop.h"
#include "store/DatabaseHelper.h"

#include <algorithm>
#include <utility>

namespace {
constexpr double kLineGap = 1.0;
constexpr const char *kRenewedNotice = "トークの記録がこわれていたので、あたらしく始めるね";
} // namespace

ReplyDelivery::ReplyDelivery(DatabaseHelper &log, FrameLoop &frames, int maxLines, QObject *parent)
    : QObject(parent), m_log(log), m_frames(frames), m_maxLines(maxLines)
{
}

bool ReplyDelivery::add(int charaId, const QString &value, const QString &replyTime)
{
    QStringList lines = value.split(u',');
    // The cut comes before the notice is prepended, so the notice never costs the reply a line. An
    // empty value still gives one empty line.
    if (lines.size() > m_maxLines) {
        qCWarning(lumoraLog, "[SocketIO] reply of %lld lines: the last %lld dropped", qlonglong(lines.size()),
                  qlonglong(lines.size() - m_maxLines));
        lines.resize(m_maxLines);
    }
    // Told once, in her words, ahead of the first reply after the log had to start over.
    if (m_log.takeRenewedNotice())
        lines.prepend(QString::fromUtf8(kRenewedNotice));
    std::optional<int> firstId = m_log.InsertLines(charaId, lines, replyTime, 0);
    const bool stored = firstId.has_value();
    if (!stored) {
        // A failing disk does not silence her: the lines still show, only the log lacks them.
        qCWarning(lumoraLog, "[SocketIO] reply of %lld lines not stored; shown anyway",
                  qlonglong(lines.size()));
        firstId = 0;
    }
    if (m_next == m_queue.size()) {
        m_queue.clear();
        m_next = 0;
    }
    // With 10 lines waiting, a reply of 3 makes 13 and all are drawn now, oldest first. A single
    // reply of 13 lines does the same on an empty queue.
    if (pending() + lines.size() > kMaxWaiting) {
        m_delivery.stop();
        // One line per flood: the flag clears once the routine has shown a queue through.
        if (!std::exchange(m_flooding, true))
            qCInfo(lumoraLog, "[SocketIO] %lld lines waiting: drawn at once",
                   qlonglong(pending() + lines.size()));
        for (qsizetype k = m_next; k < m_queue.size(); ++k)
            show(m_queue[k]);
        m_queue.clear();
        m_next = 0;
        for (qsizetype k = 0; k < lines.size(); ++k) {
            const bool call = lines[k].startsWith(QLatin1String("[telephone:"));
            show({lines[k], replyTime, call && *firstId ? *firstId + int(k) : 0, 0});
        }
        return stored;
    }
    const double now = m_frames.clock().steadySeconds();
    // With now at 100 and the last line due at 103, two new lines fall due at 104 and 105; on an
    // empty queue, at 101 and 102.
    double due = std::max(now, m_queue.isEmpty() ? now : m_queue.last().due);
    m_queue.reserve(m_queue.size() + lines.size());
    for (qsizetype k = 0; k < lines.size(); ++k) {
        due += kLineGap;
        // Ids count up from the first row: with firstId 40, the third line refers to 42. After a
        // failed insert the id stays 0 instead of becoming 0 + k.
        const bool call = lines[k].startsWith(QLatin1String("[telephone:"));
        m_queue.append({lines[k], replyTime, call && *firstId ? *firstId + int(k) : 0, due});
    }
    // A running routine reads the queue size again on each pass, so it picks up the appended lines
    // by itself.
    if (!m_delivery.isRunning())
        m_delivery = m_frames.start(deliver(), this);
    return stored;
}

Routine ReplyDelivery::deliver()
{
    while (m_next < m_queue.size()) {
        // Waiting for an absolute time means a late frame shortens the next wait instead of
        // delaying the rest of the queue.
        co_await wait(m_queue[m_next].due - m_frames.clock().steadySeconds());
        show(m_queue[m_next++]);
    }
    m_queue.clear();
    m_next = 0;
    m_flooding = false;
}

void ReplyDelivery::show(const Line &line)
{
    DebugLog::Show(QStringLiteral("[SocketIO] line: ") + line.text);
    if (TalkLineSink *talk = TalkLineSink::active())
        talk->MessageAdd(false, line.text, line.time, false, line.storedId);
}
