#include "platform/devices/DesktopPushService.h"

#include <QDebug>

void DesktopPushService::subscribeToTopic(const QString &topic)
{
    if (!m_topics.contains(topic))
        m_topics.append(topic);
    qInfo("push: subscribed to topic %s", qPrintable(topic));
}

void DesktopPushService::requestAdvertisingId()
{
    QMetaObject::invokeMethod(
        this, [this] { emit advertisingIdLoaded(false, QString()); }, Qt::QueuedConnection);
}
