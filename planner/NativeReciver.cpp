/*
 * Connects the push service's signals to handlers that write to the debug log, and schedules or
 * cancels local notifications. start() makes the connections first and sends its three requests
 * last. The notification calls go directly to the engine's local notifications and do not depend
 * on start().
 */
#include "planner/NativeReciver.h"
#include "platform/Scenes.h"

#include "platform/DebugLog.h"
#include "platform/devices/LocalNotifications.h"
#include "platform/devices/PushService.h"
#include "platform/Engine.h"

#include <algorithm>
#include <limits>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
// A push token lets a server reach this device; the log keeps only enough to tell tokens apart.
QString tokenForLog(const QString &token)
{
    constexpr int kShown = 8;
    // A token of eight characters or fewer is logged whole, without the ellipsis.
    return token.size() > kShown ? token.left(kShown) + QStringLiteral("…") : token;
}
} // namespace

NativeReciver::NativeReciver(QObject *parent) : QObject(parent)
{
    Register(this);
}

NativeReciver::~NativeReciver()
{
    Unregister(this);
}

// Call it once: a second call would connect the handlers again, and each message would be logged
// twice.
void NativeReciver::start()
{
    PushService &push = Engine::instance()->pushService();
    // The registration's outcome is not used.
    connect(&push, &PushService::tokenReceived, this, &NativeReciver::OnDeviceTokenReceived);
    connect(&push, &PushService::messageReceived, this, &NativeReciver::onMessage);
    connect(&push, &PushService::launchNotificationId, this, [](const QString &id) {
        DebugLog::Show(QStringLiteral("OnNotificationIdLoaded notificationid: ") + id);
    });
    // Kept so that onAdvertisingId can cut this one connection and leave the others.
    m_advertising = connect(&push, &PushService::advertisingIdLoaded, this, &NativeReciver::onAdvertisingId);
    // The requests follow the connections, so that even an answer given during the call finds its
    // handler.
    push.registerDevice();
    push.requestLaunchNotificationId();
    push.requestAdvertisingId();
}

void NativeReciver::onMessage(const QVariantMap &message)
{
    const QByteArray text =
        QJsonDocument(QJsonObject::fromVariantMap(message)).toJson(QJsonDocument::Compact);
    DebugLog::Show(QStringLiteral("OnMessageLoaded msg: ") + QString::fromUtf8(text));
}

void NativeReciver::onAdvertisingId(bool succeeded, const QString &id)
{
    if (succeeded)
        DebugLog::Show(QStringLiteral("Succeeded!! Advertising Id: ") + id);
    else
        DebugLog::Show(QStringLiteral("Failed!! Advertising Id failed to loaed"));
    // The first answer ends the listening, whether it succeeded or failed.
    disconnect(m_advertising);
}

void NativeReciver::RegistLocalNotification(int notificationId, const QString &title, const QString &message,
                                            qint64 delaySeconds)
{
    NotificationContent content;
    content.title = title;
    content.text = message;
    // A negative delay becomes 0, and the upper bound keeps the product with 1000 below from
    // overflowing. A delay of 5 is passed on as 5000.
    const qint64 seconds = std::clamp<qint64>(delaySeconds, 0, std::numeric_limits<qint64>::max() / 1000);
    Engine::instance()->localNotifications().scheduleOnce(notificationId, seconds * 1000, content);
}

void NativeReciver::CancelLocalNotificationById(int notificationId)
{
    // Takes the same id that was given to RegistLocalNotification.
    Engine::instance()->localNotifications().cancel(notificationId);
}

void NativeReciver::OnDeviceTokenReceived(const QString &token)
{
    DebugLog::Show(QStringLiteral("OnTokenReceived"));
    DebugLog::Show(tokenForLog(token));
}

void NativeReciver::HandleOnLocalNotificationReceived(const QString &notification)
{
    DebugLog::Show(QStringLiteral("HandleOnLocalNotificationReceived notification: ") + notification);
}
