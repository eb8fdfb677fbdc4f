#pragma once

#include "PushService.h"

#include <QStringList>

// The desktop has no push-messaging service: no token ever arrives. Topic subscriptions are
// recorded and logged so that a person running the app sees what the device would listen to.
class DesktopPushService final : public PushService
{
    Q_OBJECT
public:
    using PushService::PushService;
    void subscribeToTopic(const QString &topic) override;
    QStringList topics() const { return m_topics; }

private:
    QStringList m_topics;
};
