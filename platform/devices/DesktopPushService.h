#pragma once

#include "platform/devices/PushService.h"

#include <QStringList>

// The desktop has no push-messaging service: no token, message or launch notification ever
// arrives, and there is no advertising id. Topic subscriptions are recorded and logged so that
// a person running the app sees what the device would listen to.
class DesktopPushService final : public PushService
{
    Q_OBJECT
public:
    using PushService::PushService;
    void subscribeToTopic(const QString &topic) override;
    void registerDevice() override {}
    void requestLaunchNotificationId() override {}
    // Answers, a moment later, that there is none.
    void requestAdvertisingId() override;
    QStringList topics() const { return m_topics; }

private:
    QStringList m_topics;
};
