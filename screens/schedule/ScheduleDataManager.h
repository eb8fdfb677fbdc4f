#pragma once

#include "store/TDateData.h"
#include "store/TSchedule.h"

#include <optional>
#include <QDate>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <QUrl>

class DatabaseHelper;
class ScheduleFrameController;

Q_MOC_INCLUDE("screens/schedule/ScheduleFrameController.h")

// The schedule screen's data holder: the entry being edited and the day chosen in the
// calendar, and saving or deleting that entry together with its device reminder and the
// talk's reminder strip.
class ScheduleDataManager : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // The screen's frame, opened on the calendar or on an entry when the screen starts.
    Q_PROPERTY(ScheduleFrameController *frameController MEMBER frameController)
    // The first-visit hint is over the calendar.
    Q_PROPERTY(bool tutorialShown READ tutorialShown NOTIFY tutorialChanged)
public:
    explicit ScheduleDataManager(QObject *parent = nullptr);
    // On another store than the chat session's.
    explicit ScheduleDataManager(DatabaseHelper &db, QObject *parent = nullptr);

    // The seal names in the order of their pictures; any other name draws the default seal.
    static const QStringList &sealNames();

    // The entry being edited; a fresh one when the screen is made.
    TSchedule template_event;
    // The day selected in the calendar; null when none is.
    QDate template_date;
    DatabaseHelper *db = nullptr;
    QPointer<ScheduleFrameController> frameController;

    bool tutorialShown() const { return m_tutorialShown; }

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

    // What the calendar shows of a day; an empty day when the store cannot be read.
    TDateData GetDateData(const QDate &day) const;
    // Whether no entry touches the day ("yyyy-MM-dd"); true when the store cannot say.
    bool CheckFirstSchedule(const QString &day) const;
    // The entry's seal marks each of its days.
    bool updateSeal(const TSchedule &schedule, int id);
    // The entry's days fall back to the default seal rule.
    bool removeSeal(int id);
    // The picture of a seal by name.
    Q_INVOKABLE static QUrl getSeal(const QString &name);

    // The screen has started: the entry the talk opened, or the calendar; the hint on the
    // first visit; the opening reported.
    Q_INVOKABLE void start();
    // The first-visit hint is closed.
    Q_INVOKABLE void CloseTutorial();

signals:
    void tutorialChanged();

private:
    bool m_tutorialShown = false;
};
