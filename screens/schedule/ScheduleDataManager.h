#pragma once

#include "store/TSchedule.h"

#include <QDate>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class DatabaseHelper;

// The schedule screen's data holder: the entry being edited and the day chosen in the
// calendar, and saving or deleting that entry together with its device reminder and the
// talk's reminder strip.
class ScheduleDataManager : public QObject
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit ScheduleDataManager(QObject *parent = nullptr);
    // On another store than the chat session's.
    explicit ScheduleDataManager(DatabaseHelper &db, QObject *parent = nullptr);

    // The entry being edited; a fresh one when the screen is made.
    TSchedule template_event;
    // The day selected in the calendar.
    QDate template_date;
    DatabaseHelper *db = nullptr;

    // Saves template_event, schedules its reminder and refreshes the talk's strip; false (and
    // nothing scheduled) when the row could not be written.
    Q_INVOKABLE bool insertEvent();
    // Deletes a saved template_event with its reminder and day seals.
    Q_INVOKABLE bool deleteEvent();
    // The device reminder of template_event.
    Q_INVOKABLE void sendNotification();
    // The talk's reminder strip reloads from the table, when the talk is open.
    Q_INVOKABLE void updateRemindView();
    // The largest schedule_id (0 for none, -1 when it cannot be read).
    Q_INVOKABLE int getLastId();
};
