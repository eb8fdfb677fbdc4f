#pragma once

#include <QString>

// The usage events the screens report, each handed to the device's analytics at once.
class AnalyticsReporter final
{
public:
    AnalyticsReporter() = delete;

    static void AnalyticOnClickBanner(const QString &name);
    static void AnalyticsUseStamp(int id);
    static void AnalyticsOpenSchedule();
    static void AnalyticsUseSeal(const QString &seal);
    static void AnalyticsOpenAlarm();
    static void AnalyticsOpenOshirase();
    static void AnalyticsOpenWEATHER();
    static void AnalyticsItemOshirase();
    static void AnalyticsUseBackground(int id);
    static void AnalyticsOnClickWEB();
    static void AnalyticsOnClickRADIO();
    static void AnalyticsOnClickMANGA();
    static void AnalyticsOnClickKNOCK();
};
