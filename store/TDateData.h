#pragma once

#include "store/TSchedule.h"

#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QString>

// The calendar's view of one day, and a row of t_seals. Only date_string and schedule_id are
// properties: they are what a backup carries.
struct TDateData
{
    Q_GADGET
    Q_PROPERTY(int schedule_id MEMBER schedule_id)
    Q_PROPERTY(QString date_string MEMBER date_string)
public:
    // The day, at midnight.
    QDateTime date;
    // The entries that touch the day.
    QList<TSchedule> events;
    // Seal name that represents the day.
    QString seal;
    // The entry whose seal the day shows.
    int schedule_id = 0;
    // The day as "yyyy-MM-dd".
    QString date_string;

    bool operator==(const TDateData &) const = default;
};
Q_DECLARE_METATYPE(TDateData)
