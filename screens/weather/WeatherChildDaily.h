#pragma once

#include <QMetaType>
#include <QString>
#include <QUrl>

// One row of the forecast: a day of the week list ("4/1", "(水)") or a band of today ("朝",
// "5〜11時"), its icon and its numbers as the answer wrote them.
struct WeatherChildDaily
{
    Q_GADGET
    Q_PROPERTY(QString date MEMBER date)
    Q_PROPERTY(QString day MEMBER day)
    Q_PROPERTY(QUrl icon MEMBER icon)
    Q_PROPERTY(QString max MEMBER max)
    Q_PROPERTY(QString min MEMBER min)
    Q_PROPERTY(QString hum MEMBER hum)
public:
    // The row's date or band name.
    QString date;
    // Its day-of-week label or band hours.
    QString day;
    // The icon's picture; empty while the icons are not all in.
    QUrl icon;
    // Highest and lowest temperature.
    QString max;
    QString min;
    // Precipitation probability with "%".
    QString hum;

    void GetData(const QString &date, const QString &day, const QUrl &icon, const QString &max,
                 const QString &min, const QString &hum);
    // What a screen reader says of the row: all of it, in the order it is drawn.
    QString reading() const;

    bool operator==(const WeatherChildDaily &) const = default;
};
Q_DECLARE_METATYPE(WeatherChildDaily)
