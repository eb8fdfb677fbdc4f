#pragma once

#include <QMetaType>
#include <QString>

// One of the character's weather lines from the server.
struct TWeatherMessage
{
    Q_GADGET
    Q_PROPERTY(QString icon MEMBER icon)
    Q_PROPERTY(QString month MEMBER month)
    Q_PROPERTY(QString time MEMBER time)
    Q_PROPERTY(QString message MEMBER message)
public:
    // The forecast's icon key the line belongs to ("rain", "clear-day", ...).
    QString icon;
    // "1" to "12".
    QString month;
    // "morning", "lunch" or "night".
    QString time;
    // May hold "【名前】"; a future line may hold several lines between ASCII commas.
    QString message;

    bool operator==(const TWeatherMessage &) const = default;
};
