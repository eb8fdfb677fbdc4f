/*
 * Builds the debug line from the cached forecast and its request time. The line is rebuilt when a
 * panel is set and each time that panel reports it was filled, and the change signal is sent only
 * if the text differs.
 */
#include "screens/weather/TestWeatherController.h"

#include "platform/config/AppConfig.h"
#include "platform/DateText.h"
#include "screens/weather/WeatherCache.h"
#include "screens/weather/WeatherForecast.h"
#include "screens/weather/WeatherPanelController.h"

#include <QJsonDocument>
#include <QJsonObject>

void TestWeatherController::setPanel(WeatherPanelController *panel)
{
    if (panel == m_panel)
        return;
    // Without this the former panel would go on triggering updates.
    if (m_panel)
        disconnect(m_panel, nullptr, this, nullptr);
    m_panel = panel;
    if (m_panel)
        connect(m_panel, &WeatherPanelController::filled, this, &TestWeatherController::update);
    update();
    emit panelChanged();
}

bool TestWeatherController::shown() const
{
    return AppConfig::isDebug();
}

QString TestWeatherController::describe()
{
    // The cache holds only answers that were kept, so it is read as it is.
    const QJsonObject answer = QJsonDocument::fromJson(WeatherCache::cached().toUtf8()).object();
    // An empty or unreadable cache parses to an empty object, so the fields are looked up in an
    // empty location and the separators still appear.
    const QJsonObject location = WeatherForecast::darkSky(answer).value(QLatin1String("location")).toObject();
    const auto field = [&location](const char *name) {
        return WeatherForecast::shownText(location.value(QLatin1String(name)));
    };
    const QString dash = QStringLiteral(" - ");
    return DateText::format(WeatherCache::requestedAt(), DateText::kSchedule) + QLatin1Char(' ') +
           field("id") + dash + field("prefecture") + dash + field("area") + QLatin1Char('\n') +
           field("latitude") + dash + field("longitude");
}

void TestWeatherController::update()
{
    // Outside debug builds the text stays empty and the cache is not parsed.
    const QString text = shown() ? describe() : QString();
    if (text != m_text) {
        m_text = text;
        emit textChanged();
    }
}
