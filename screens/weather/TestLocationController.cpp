/*
 * Restores the debug choice of test location when created and writes each new choice to both the
 * preferences and DataManager, where WeatherController reads it before asking for a forecast.
 */
#include "screens/weather/TestLocationController.h"

#include "net/status/DataManager.h"
#include "platform/config/AppConfig.h"
#include "platform/Engine.h"
#include "platform/Preferences.h"
#include "store/PrefKeys.h"

TestLocationController::TestLocationController(QObject *parent) : QObject(parent)
{
    if (!shown())
        return;
    const int stored = Engine::instance()->preferences().getInt(PrefKeys::LocationTest, 3);
    // A stored value out of range, such as 0 or 4, falls back to 3.
    m_selection = stored >= 1 && stored <= 3 ? stored : 3;
    if (DataManager::HasInstance())
        DataManager::Instance()->locationSelection = m_selection;
}

bool TestLocationController::shown() const
{
    return AppConfig::isDebug();
}

void TestLocationController::choose(int selection)
{
    if (!shown() || selection < 1 || selection > 3)
        return;
    Engine::instance()->preferences().setInt(PrefKeys::LocationTest, selection);
    if (DataManager::HasInstance())
        DataManager::Instance()->locationSelection = selection;
    // Choosing the current value again still writes it, but sends no signal.
    if (selection != m_selection) {
        m_selection = selection;
        emit selectionChanged();
    }
}
