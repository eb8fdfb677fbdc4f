#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The forecast for the weather screen, at the position kept in Me. A forecast that arrives is
// cached and announced; a failed one clears the cache and shows the weather popup; while a
// maintenance or update is announced nothing is touched.
class WeatherAPI : public QObject
{
    Q_OBJECT
    QML_ELEMENT
public:
    using QObject::QObject;

    Q_INVOKABLE void GetAllWeather();

signals:
    // A fresh forecast is in the cache: the screen stops loading and fills itself.
    void gettingFinish();
    // The request failed and the weather popup shows: the screen stops loading.
    void failed();
};
