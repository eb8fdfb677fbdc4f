#pragma once

#include "assets/catalogue/TContentRecord.h"

#include <QJsonObject>
#include <QList>

// The character's content catalogue, as the server's master_data holds it.
struct TDataClass
{
    QList<Tstamp> stamp;
    QList<Timage> image;
    QList<Tfree_talk> free_talk;
    QList<Ttelephone> telephone;
    QList<Talarm> alarm;
    QList<Tschedule_image> schedule_image;
    QList<Tschedule_voice> schedule_voice;
    QList<Tschedule_event> events;

    // Maps master_data by member name. A missing array is empty; elements that are not objects
    // are left out and members that are not strings stay empty, each with a log line.
    static TDataClass fromJson(const QJsonObject &masterData);
};
