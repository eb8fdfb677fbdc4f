#include "net/chat/ReplyDelivery.h"

#include "net/chat/TalkLineSink.h"
#include "platform/Clock.h"
#include "platform/DebugLog.h"
#include "platform/FrameLoop.h"
#include "store/DatabaseHelper.h"

#include <algorithm>

namespace {
constexpr double kLineGap = 1.0;
} // namespace

ReplyDelivery::ReplyDelivery(DatabaseHelper &log, FrameLoop &frames, int maxLines, QObject *parent)
    : QObject(parent), m_log(log), m_frames(frames), m_maxLines(maxLines)
{
}

bool ReplyDelivery::add(int charaId, const QString &value, const QString &replyTime)
{
    QStringList lines = value.split(u',');
    if (lines.size() > m_maxLines) {
        qCWarning(lumoraLog, "[SocketIO] reply of %lld lines: the last %lld dropped", qlonglong(lines.size()),
                  qlonglong(lines.size() - m_maxLines));
        lines.resize(m_maxLines);
    }
    const std::optional<int> firstId = m_log.InsertLines(charaId, lines, replyTime, 0);
    if (!firstId) {
        qCWarning(lumoraLog, "[SocketIO] reply not stored, so not shown");
        return false;
    }
    if (m_next == m_queue.size()) {
        m_queue.clear();
        m_next = 0;
    }
    const double now = m_frames.clock().steadySeconds();
    double due = std::max(now, m_queue.isEmpty() ? now : m_queue.last().due);
    m_queue.reserve(m_queue.size() + lines.size());
    for (qsizetype k = 0; k < lines.size(); ++k) {
        due += kLineGap;
        const bool call = lines[k].startsWith(QLatin1String("[telephone:"));
        m_queue.append({lines[k], replyTime, call ? *firstId + int(k) : 0, due});
    }
    if (!m_delivery.isRunning())
        m_delivery = m_frames.start(deliver(), this);
    return true;
}

Routine ReplyDelivery::deliver()
{
    while (m_next < m_queue.size()) {
        co_await wait(m_queue[m_next].due - m_frames.clock().steadySeconds());
        const Line line = m_queue[m_next++];
        DebugLog::Show(QStringLiteral("[SocketIO] line: ") + line.text);
        if (TalkLineSink *talk = TalkLineSink::active())
            talk->MessageAdd(false, line.text, line.time, false, line.storedId);
    }
    m_queue.clear();
    m_next = 0;
}
