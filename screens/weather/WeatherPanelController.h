#pragma once

#include "screens/weather/WeatherDayModel.h"

#include <QColor>
#include <QObject>
#include <QSize>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <QUrl>

// The weather screen's content, filled from the cached forecast: the weather now with the look
// of its class, today's three bands, the clothing and UV advice with their downloaded pictures,
// and the seven days from tomorrow. What is not in the answer stays empty.
class WeatherPanelController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the weather screen")
    // A forecast has been drawn.
    Q_PROPERTY(bool hasData READ hasData NOTIFY filled)
    // The weather now: its summary, temperature and precipitation probability with "%".
    Q_PROPERTY(QString summary READ summary NOTIFY filled)
    Q_PROPERTY(QString temperature READ temperature NOTIFY filled)
    Q_PROPERTY(QString precipitation READ precipitation NOTIFY filled)
    // The class of the weather now ("sunny", "snowy", "rainy", "cloudy") and its look.
    Q_PROPERTY(QString weatherClass READ weatherClass NOTIFY filled)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor NOTIFY filled)
    Q_PROPERTY(QUrl backgroundPicture READ backgroundPicture NOTIFY filled)
    Q_PROPERTY(QUrl characterPicture READ characterPicture NOTIFY filled)
    // What a screen reader says of the weather now.
    Q_PROPERTY(QString currentReading READ currentReading NOTIFY filled)
    // Morning, afternoon and evening of today.
    Q_PROPERTY(WeatherDayModel *bands READ bands CONSTANT)
    // Tomorrow and the six days after it.
    Q_PROPERTY(WeatherDayModel *week READ week CONSTANT)
    // The clothing advice; its picture is empty until it has arrived.
    Q_PROPERTY(QString clothesTitle READ clothesTitle NOTIFY filled)
    Q_PROPERTY(QString clothesComment READ clothesComment NOTIFY filled)
    Q_PROPERTY(QUrl clothesPicture READ clothesPicture NOTIFY picturesChanged)
    // The UV index, its title and advice; its picture is empty until it has arrived.
    Q_PROPERTY(QString uvNumber READ uvNumber NOTIFY filled)
    Q_PROPERTY(QString uvTitle READ uvTitle NOTIFY filled)
    Q_PROPERTY(QString uvComment READ uvComment NOTIFY filled)
    Q_PROPERTY(QUrl uvPicture READ uvPicture NOTIFY picturesChanged)
public:
    // The pictures are drawn in a box of about this size.
    static constexpr QSize kPictureBox{360, 360};

    explicit WeatherPanelController(QObject *parent = nullptr);

    bool hasData() const { return m_hasData; }
    QString summary() const { return m_summary; }
    QString temperature() const { return m_temperature; }
    QString precipitation() const { return m_precipitation; }
    QString weatherClass() const { return m_class; }
    QColor backgroundColor() const;
    QUrl backgroundPicture() const;
    QUrl characterPicture() const;
    QString currentReading() const;
    WeatherDayModel *bands() const { return m_bands; }
    WeatherDayModel *week() const { return m_week; }
    QString clothesTitle() const { return m_clothesTitle; }
    QString clothesComment() const { return m_clothesComment; }
    QUrl clothesPicture() const { return m_clothesPicture; }
    QString uvNumber() const { return m_uvNumber; }
    QString uvTitle() const { return m_uvTitle; }
    QString uvComment() const { return m_uvComment; }
    QUrl uvPicture() const { return m_uvPicture; }

    // Fills the screen from the cached forecast; a cache that is no forecast leaves it as it is.
    Q_INVOKABLE void SetData();
    // Opens the weather data's attribution page in the device browser.
    Q_INVOKABLE void PoweredByDarkSky();

    // The colour of a class (sunny, snowy, rainy, cloudy).
    static QColor classColor(const QString &weatherClass);

signals:
    void filled();
    void picturesChanged();

private:
    void download(const QString &block, const QString &address, QUrl WeatherPanelController::*picture);

    bool m_hasData = false;
    QString m_summary, m_temperature, m_precipitation;
    QString m_class = QStringLiteral("cloudy");
    WeatherDayModel *m_bands;
    WeatherDayModel *m_week;
    QString m_clothesTitle, m_clothesComment, m_uvNumber, m_uvTitle, m_uvComment;
    QUrl m_clothesPicture, m_uvPicture;
    // Counts the fills, so that a picture asked by an earlier fill is not shown by a later one.
    int m_fill = 0;
};
