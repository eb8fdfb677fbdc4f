/*
 * Writes each event as one debug log line, its parameters in key order: "analytics: login
 * a=1,b=2".
 */
#include "platform/devices/LoggingAnalytics.h"

#include "platform/DebugLog.h"

#include <QStringList>

void LoggingAnalytics::logEvent(const QString &name, const QVariantMap &parameters)
{
    QStringList pairs;
    for (auto it = parameters.cbegin(); it != parameters.cend(); ++it)
        pairs.append(it.key() + QLatin1Char('=') + it.value().toString());
    DebugLog::Show(QStringLiteral("analytics: ") + name + QLatin1Char(' ') + pairs.join(QLatin1Char(',')));
}
