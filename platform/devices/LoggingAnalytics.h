#pragma once

#include "platform/devices/Analytics.h"

// The desktop's analytics until it keeps an event log: each event goes to the debug log.
class LoggingAnalytics final : public Analytics
{
public:
    void logEvent(const QString &name, const QVariantMap &parameters) override;
};
