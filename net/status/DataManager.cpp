/*
 * Restores the cached weather time and text from the preferences, ties the app's lifecycle signals
 * to the pause flag, and supplies Japan time and scene changes. The constructor only registers the
 * instance; loading and connecting wait for start(). The countdowns of the same class read the
 * isPaused flag set here.
 */
#include "net/status/DataManager.h"

#include "platform/Clock.h"
#include "platform/DateText.h"
#include "platform/Engine.h"
#include "platform/Lifecycle.h"
#include "platform/Scenes.h"
#include "store/DataSave.h"
#include "store/PrefKeys.h"

DataManager::DataManager(QObject *parent) : QObject(parent)
{
    Register(this);
}

DataManager::~DataManager()
{
    Unregister(this);
}

void DataManager::start()
{
    if (DataSave::HasKey(PrefKeys::GetWeatherTime))
        getWeatherTime = DateText::parse(DataSave::GetDataWithTypeString(PrefKeys::GetWeatherTime));
    if (DataSave::HasKey(PrefKeys::TextAPIWeather))
        TextAPIWeather = DataSave::GetDataWithTypeString(PrefKeys::TextAPIWeather);
    DisableSoundNotification();
    Lifecycle &lifecycle = Engine::instance()->lifecycle();
    connect(&lifecycle, &Lifecycle::focusChanged, this, &DataManager::focusChanged);
    // These two only flip the flag; correcting the countdowns from the clock is left to
    // focusChanged.
    connect(&lifecycle, &Lifecycle::background, this, [this] { isPaused = true; });
    connect(&lifecycle, &Lifecycle::foreground, this, [this] { isPaused = false; });
}

void DataManager::getWeatherError()
{
    TextAPIWeather.clear();
    DataSave::SaveDataWithTypeString(PrefKeys::TextAPIWeather, QString());
}

QDateTime DataManager::GetDateTimeUTC()
{
    // The shift comes before the fields are taken, so the date moves too: 20:00 UTC on the 1st
    // becomes 05:00 on the 2nd.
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
