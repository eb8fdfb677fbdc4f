#pragma once

#include "platform/Routine.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

class AnimationController;
class WeatherAPI;
class WeatherPanelController;

Q_MOC_INCLUDE("ui/AnimationController.h")
Q_MOC_INCLUDE("screens/weather/WeatherAPI.h")
Q_MOC_INCLUDE("screens/weather/WeatherPanelController.h")

// The weather screen's refresh. The cached forecast is drawn at once; a new one is asked for
// when the cache goes stale by the freshness rule: checked on opening, on the app's return to
// the foreground, and by a timer to the moment it goes stale. `getting` holds every refresh
// back: while one runs, while the first visit's tutorial shows, and after a failure until the
// screen is opened again.
class WeatherController : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    // A refresh runs or is held back.
    Q_PROPERTY(bool getting READ getting NOTIFY gettingChanged)
    // The screen's loading picture shows.
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    // The first visit's tutorial panel.
    Q_PROPERTY(AnimationController *tutorial READ tutorial CONSTANT)
    // The screen's content.
    Q_PROPERTY(WeatherPanelController *panel READ panel CONSTANT)
    // The forecast request of the screen.
    Q_PROPERTY(WeatherAPI *weatherAPI READ weatherAPI CONSTANT)
public:
    // The fixed test points of the debug location choice.
    static constexpr const char *kNorthLatitude = "45.415631";
    static constexpr const char *kNorthLongitude = "141.673364";
    static constexpr const char *kSouthLatitude = "24.340686";
    static constexpr const char *kSouthLongitude = "124.155584";

    explicit WeatherController(QObject *parent = nullptr);

    bool getting() const { return m_getting; }
    bool loading() const { return m_loading; }
    AnimationController *tutorial() const { return m_tutorial; }
    WeatherPanelController *panel() const { return m_panel; }
    WeatherAPI *weatherAPI() const { return m_api; }

    void classBegin() override {}
    void componentComplete() override;

    Q_INVOKABLE void showLoading(bool shown);
    // Shows the loading picture and asks for a forecast at the device's position.
    Q_INVOKABLE void getNewData();
    // A forecast arrived: refreshes may run again.
    Q_INVOKABLE void gettingFinish();
    // The tutorial's close: kept as seen, and the screen may refresh.
    Q_INVOKABLE void closeTutorial();
    // Asks for a forecast when the cache is stale and nothing holds refreshes back; otherwise
    // sets the timer to the moment the cache goes stale.
    void refresh();

signals:
    void gettingChanged();
    void loadingChanged();

private:
    void setGetting(bool getting);
    void arrived();
    Routine checkLocation();
    Routine refreshAfter(double seconds);

    bool m_getting = true;
    bool m_loading = true;
    AnimationController *m_tutorial;
    WeatherPanelController *m_panel;
    WeatherAPI *m_api;
    RoutineHandle m_locating;
    RoutineHandle m_staleTimer;
};
