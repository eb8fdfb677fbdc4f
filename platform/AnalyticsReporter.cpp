#include "platform/AnalyticsReporter.h"

#include "platform/config/AppConfig.h"
#include "platform/devices/Analytics.h"
#include "platform/Engine.h"

#include <QVariantMap>

namespace {

void report(const QString &event, const QVariantMap &parameters = {})
{
    Engine::instance()->analytics().logEvent(event, parameters);
}

} // namespace

void AnalyticsReporter::AnalyticOnClickBanner(const QString &name)
{
    report(AppConfig::EVENT_CLICK_BANNER, {{QStringLiteral("name"), name}});
}
void AnalyticsReporter::AnalyticsUseStamp(int id)
{
    report(AppConfig::EVENT_USE_STAMP, {{QStringLiteral("stamp_id"), QString::number(id)}});
}
void AnalyticsReporter::AnalyticsOpenSchedule()
{
    report(AppConfig::EVENT_OPEN_SCHEDULE);
}
void AnalyticsReporter::AnalyticsUseSeal(const QString &seal)
{
    report(AppConfig::EVENT_USE_SEAL, {{QStringLiteral("name"), seal}});
}
void AnalyticsReporter::AnalyticsOpenAlarm()
{
    report(AppConfig::EVENT_OPEN_ALARM);
}
void AnalyticsReporter::AnalyticsOpenOshirase()
{
    report(AppConfig::EVENT_OPEN_OSHIRASE);
}
void AnalyticsReporter::AnalyticsOpenWEATHER()
{
    report(AppConfig::EVENT_OPEN_WEATHER);
}
void AnalyticsReporter::AnalyticsItemOshirase()
{
    report(AppConfig::EVENT_CLICK_ITEM_OSHIRASE);
}
void AnalyticsReporter::AnalyticsUseBackground(int id)
{
    report(AppConfig::EVENT_USE_BACKGROUND, {{QStringLiteral("background_id"), QString::number(id)}});
}
void AnalyticsReporter::AnalyticsOnClickWEB()
{
    report(AppConfig::EVENT_CLICK_WEB);
}
void AnalyticsReporter::AnalyticsOnClickRADIO()
{
    report(AppConfig::EVENT_CLICK_RADIO);
}
void AnalyticsReporter::AnalyticsOnClickMANGA()
{
    report(AppConfig::EVENT_CLICK_MANGA);
}
void AnalyticsReporter::AnalyticsOnClickKNOCK()
{
    report(AppConfig::EVENT_CLICK_KNOCK);
}
