#pragma once

#include <QMetaType>
#include <QString>

// One downloadable weather icon from the server.
struct TWeatherIcon
{
    Q_GADGET
    Q_PROPERTY(QString weather_icon_id MEMBER weather_icon_id)
    Q_PROPERTY(QString data MEMBER data)
    Q_PROPERTY(QString japanese MEMBER japanese)
    Q_PROPERTY(QString status MEMBER status)
    Q_PROPERTY(QString file_name MEMBER file_name)
    Q_PROPERTY(QString link_file MEMBER link_file)
public:
    QString weather_icon_id;
    // The icon key it stands for, found in forecast icon values ("cloudy", ...).
    QString data;
    QString japanese;
    QString status;
    // "weather/<name>.png" on the server.
    QString file_name;
    // The PNG's download address.
    QString link_file;

    bool operator==(const TWeatherIcon &) const = default;
};
