#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

class WeatherPanelController;

Q_MOC_INCLUDE("screens/weather/WeatherPanelController.h")

// The debug build's line over the weather screen: when the forecast was asked for and where the
// server placed it. Outside debug builds it is not shown.
class TestWeatherController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // Refilled whenever the panel is.
    Q_PROPERTY(WeatherPanelController *panel READ panel WRITE setPanel NOTIFY panelChanged)
    // A debug build: the line is drawn.
    Q_PROPERTY(bool shown READ shown CONSTANT)
    // "yyyy-MM-dd HH:mm id - prefecture - area", a line break, "latitude - longitude".
    Q_PROPERTY(QString text READ text NOTIFY textChanged)
public:
    using QObject::QObject;

    WeatherPanelController *panel() const { return m_panel; }
    void setPanel(WeatherPanelController *panel);
    bool shown() const;
    QString text() const { return m_text; }

    // The text of the request time and of the cached answer's location.
    static QString describe();

signals:
    void panelChanged();
    void textChanged();

private:
    void update();

    QPointer<WeatherPanelController> m_panel;
    QString m_text;
};
