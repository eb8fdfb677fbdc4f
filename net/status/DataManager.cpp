#include "net/status/DataManager.h"

#include "platform/Clock.h"
#include "store/DataSave.h"
#include "platform/DateText.h"
#include "platform/Engine.h"
#include "platform/Lifecycle.h"
#include "platform/Scenes.h"

DataManager::DataManager(QObject *parent)
    : QObject(parent)
{
}

DataManager::~DataManager()
{
    leave(this);
}

void DataManager::componentComplete()
{
    if (!wake(this))
        return;
    if (DataSave::HasKey(QStringLiteral("get_weather_time")))
        getWeatherTime = DateText::parse(DataSave::GetDataWithTypeString(QStringLiteral("get_weather_time")));
    if (DataSave::HasKey(QStringLiteral("TextAPIWeather")))
        TextAPIWeather = DataSave::GetDataWithTypeString(QStringLiteral("TextAPIWeather"));
    DisableSoundNotification();
    Lifecycle &lifecycle = Engine::instance()->lifecycle();
    connect(&lifecycle, &Lifecycle::focusChanged, this, &DataManager::focusChanged);
    connect(&lifecycle, &Lifecycle::background, this, [this] { isPaused = true; });
    connect(&lifecycle, &Lifecycle::foreground, this, [this] { isPaused = false; });
}

void DataManager::getWeatherError()
{
    TextAPIWeather.clear();
    DataSave::SaveDataWithTypeString(QStringLiteral("TextAPIWeather"), QString());
}

QDateTime DataManager::GetDateTimeUTC()
{
    const QDateTime japan = Engine::instance()->clock().utcNow().addSecs(9 * 3600);
    // Server times are read as plain wall-clock times, so Japan time is handed out the same way.
    return QDateTime(japan.date(), japan.time());
}

void DataManager::LoadScene(const QString &name)
{
    Engine::instance()->scenes().load(name);
}

QString DataManager::GetNameScene()
{
    return Engine::instance()->scenes().activeSceneName();
}
