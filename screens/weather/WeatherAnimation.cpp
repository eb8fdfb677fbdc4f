/*
 * Writes a debug log line when the opening animation ends and when the loading picture changes;
 * nothing else depends on it.
 */
#include "screens/weather/WeatherAnimation.h"

#include "platform/DebugLog.h"

void WeatherAnimation::OpenAnimationEnded()
{
    DebugLog::Show(QStringLiteral("weather: open animation ended"));
}

void WeatherAnimation::LoadingShown(bool shown)
{
    DebugLog::Show(QStringLiteral("weather: loading ") +
                   (shown ? QStringLiteral("shown") : QStringLiteral("hidden")));
}
