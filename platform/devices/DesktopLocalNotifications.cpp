#include "platform/devices/DesktopLocalNotifications.h"

#include "platform/Clock.h"
#include "platform/FrameLoop.h"

#include <limits>
#include <optional>
#include <QDateTime>
#include <QDebug>
#include <QDir>

namespace {
// now + delay without running past the end of the 64-bit line.
qint64 saturatingAdd(qint64 now, qint64 delay)
{
    constexpr qint64 max = std::numeric_limits<qint64>::max();
    return delay > max - now ? max : now + delay;
}
} // namespace

DesktopLocalNotifications::DesktopLocalNotifications(const QString &dataFolder, QDBusConnection bus,
                                                     DesktopMusicControl *sounds, QObject *parent)
    : LocalNotifications(parent), m_store(QDir(dataFolder).filePath(QStringLiteral("notifications.json"))),
      m_notifier(std::move(bus)), m_sounds(sounds)
{
}

DesktopLocalNotifications::~DesktopLocalNotifications()
{
    m_timer.stop();
}

void DesktopLocalNotifications::attach(const Clock &clock, FrameLoop &frames)
{
    m_clock = &clock;
    m_frames = &frames;
    if (m_sounds)
        m_sounds->attach(frames);
    int dropped = 0;
    for (const PendingNotification &entry : m_store.load(nowMs(), &dropped))
        m_pending.insert(entry.id, entry);
    // What fell due while the app was closed is shown now, once; what was left out leaves the
    // file in the same save.
    showDue(false, dropped > 0);
    rearm();
}

void DesktopLocalNotifications::scheduleOnce(int id, qint64 delayMs, const NotificationContent &content)
{
    put(id, delayMs, 0, content);
}

void DesktopLocalNotifications::scheduleRepeating(int id, qint64 firstDelayMs, qint64 intervalMs,
                                                  const NotificationContent &content)
{
    // A repeat of no length would show it without end; a short one is refused as load refuses it.
    if (intervalMs < NotificationStore::kMinRepeatMs) {
        qWarning("notifications: %d not scheduled: the repeat interval %lld ms is under %lld ms", id,
                 intervalMs, NotificationStore::kMinRepeatMs);
        return;
    }
    put(id, firstDelayMs, intervalMs, content);
}

void DesktopLocalNotifications::cancel(int id)
{
    m_notifier.close(id);
    if (m_pending.remove(id) == 0)
        return;
    persist();
    rearm();
}

void DesktopLocalNotifications::replaceOnce(int id, qint64 delayMs, const NotificationContent &content)
{
    m_notifier.close(id);
    put(id, delayMs, 0, content);
}

void DesktopLocalNotifications::showList()
{
    qInfo("notifications: %lld pending", qint64(m_pending.size()));
    for (const PendingNotification &entry : std::as_const(m_pending)) {
        const QString due =
            QDateTime::fromMSecsSinceEpoch(entry.dueUtcMs).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        qInfo().noquote() << QStringLiteral("notifications: %1 at %2%3: %4")
                                 .arg(entry.id)
                                 .arg(due,
                                      entry.intervalMs > 0
                                          ? QStringLiteral(" every %1 s").arg(entry.intervalMs / 1000)
                                          : QString(),
                                      entry.content.title);
    }
}

void DesktopLocalNotifications::put(int id, qint64 delayMs, qint64 intervalMs,
                                    const NotificationContent &content)
{
    // A moment already past is shown at once, as a device does.
    const qint64 due = saturatingAdd(nowMs(), std::max<qint64>(delayMs, 0));
    const std::optional<PendingNotification> before =
        m_pending.contains(id) ? std::optional(m_pending.value(id)) : std::nullopt;
    m_pending.insert(id, {id, due, intervalMs, content});
    // Not written, not planned: what runs stays what the file holds.
    if (!persist()) {
        if (before)
            m_pending.insert(id, *before);
        else
            m_pending.remove(id);
        return;
    }
    rearm();
}

void DesktopLocalNotifications::showDue(bool ring, bool save)
{
    const qint64 now = nowMs();
    QList<PendingNotification> due;
    for (auto it = m_pending.begin(); it != m_pending.end();) {
        if (it->dueUtcMs > now) {
            ++it;
            continue;
        }
        due.append(*it);
        if (it->intervalMs > 0) {
            // Shown once however many repeats were missed; the next one is the first still ahead.
            const qint64 missed = (now - it->dueUtcMs) / it->intervalMs + 1;
            qint64 step = 0;
            if (__builtin_mul_overflow(missed, it->intervalMs, &step))
                step = std::numeric_limits<qint64>::max();
            it->dueUtcMs = saturatingAdd(it->dueUtcMs, step);
            ++it;
        } else {
            it = m_pending.erase(it);
        }
    }
    if (!due.isEmpty() || save)
        persist();
    if (due.isEmpty())
        return;
    for (const PendingNotification &entry : std::as_const(due)) {
        m_notifier.show(entry.id, sounded(entry.content, ring));
        emit shown(entry.id, entry.content.title);
    }
}

void DesktopLocalNotifications::rearm()
{
    m_timer.stop();
    if (m_frames && !m_pending.isEmpty())
        m_timer = m_frames->start(showWhenDue(), this);
}

Routine DesktopLocalNotifications::showWhenDue()
{
    while (!m_pending.isEmpty()) {
        qint64 next = std::numeric_limits<qint64>::max();
        for (const PendingNotification &entry : std::as_const(m_pending))
            next = std::min(next, entry.dueUtcMs);
        const qint64 left = next - nowMs();
        if (left > 0) {
            // The wall clock may have moved meanwhile: look again once the wait is over.
            co_await wait(double(left) / 1000.0);
            continue;
        }
        showDue(true);
    }
}

NotificationContent DesktopLocalNotifications::sounded(NotificationContent content, bool ring)
{
    // A sound the app does not have is the server's to find by its name.
    if (!m_sounds || !content.sound || !m_sounds->has(content.soundName))
        return content;
    // The app plays its own sound; for a moment long past it leaves it out, as the app's start
    // stops notification sounds anyway. Either way the server keeps quiet.
    if (ring)
        m_sounds->play(content.soundName);
    content.sound = false;
    return content;
}

bool DesktopLocalNotifications::persist()
{
    return m_store.save(m_pending.values());
}

qint64 DesktopLocalNotifications::nowMs() const
{
    Q_ASSERT(m_clock);
    return m_clock->utcNow().toMSecsSinceEpoch();
}
