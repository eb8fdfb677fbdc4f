#include "platform/devices/FreedesktopNotifier.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDebug>
#include <QVariantMap>

namespace {
const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");
const QString kAppName = QStringLiteral("ルモーラ");

QVariantMap hintsFor(const NotificationContent &content)
{
    QVariantMap hints;
    if (!content.sound)
        hints.insert(QStringLiteral("suppress-sound"), true);
    else if (!content.soundName.isEmpty())
        hints.insert(QStringLiteral("sound-name"), content.soundName);
    // No standard hint carries a colour; servers that know this one tint the notification.
    if (content.accent.isValid())
        hints.insert(QStringLiteral("x-lumora-accent-color"), content.accent.name(QColor::HexRgb));
    return hints;
}

// The service wants key and label pairs; our actions are their own keys.
QStringList actionsFor(const NotificationContent &content)
{
    QStringList pairs;
    for (const QString &label : content.actions)
        pairs << label << label;
    return pairs;
}
} // namespace

FreedesktopNotifier::FreedesktopNotifier(QDBusConnection bus, QObject *parent)
    : QObject(parent), m_bus(std::move(bus))
{
}

void FreedesktopNotifier::show(int id, const NotificationContent &content)
{
    if (!m_bus.isConnected()) {
        logOnly(id, content, QStringLiteral("no session bus"));
        return;
    }
    // A new look for an id still on its way waits for the service's id, so that it replaces it.
    if (m_awaiting.contains(id)) {
        m_next.insert(id, content);
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Notify"));
    call << kAppName << m_shown.value(id, 0u) << QString() << content.title << content.text
         << actionsFor(content) << hintsFor(content) << -1;
    m_awaiting.insert(id, false);
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, id, content](QDBusPendingCallWatcher *w) {
                w->deleteLater();
                const bool closed = m_awaiting.take(id);
                const QDBusPendingReply<uint> reply = *w;
                if (reply.isError())
                    logOnly(id, content, reply.error().message());
                else
                    m_shown.insert(id, reply.value());
                if (closed)
                    close(id);
                if (m_next.contains(id))
                    show(id, m_next.take(id));
            });
}

void FreedesktopNotifier::close(int id)
{
    // A look still on its way (it replaces the one shown) goes once the service has it; a newer
    // one waiting is dropped.
    m_next.remove(id);
    if (m_awaiting.contains(id)) {
        m_awaiting[id] = true;
        return;
    }
    const auto it = m_shown.constFind(id);
    if (it == m_shown.constEnd())
        return;
    m_bus.asyncCall(
        QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("CloseNotification"))
        << it.value());
    m_shown.erase(it);
}

void FreedesktopNotifier::logOnly(int id, const NotificationContent &content, const QString &why)
{
    qInfo().noquote()
        << QStringLiteral("notification %1 (%2): %3 %4").arg(id).arg(why, content.title, content.text);
}
