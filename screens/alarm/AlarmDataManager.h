#pragma once

#include "planner/alarms/AlarmPlanner.h"
#include "store/TAlarm.h"

#include <array>
#include <memory>
#include <QList>
#include <QObject>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

class DatabaseHelper;

// The alarm screen's data holder: the shared four alarms, the one being edited, and saving an
// alarm with its device notifications. Made by the scene, it starts the screen: the first
// visit's hint and the report of the opening.
class AlarmDataManager : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    // The first visit's hint is over the list.
    Q_PROPERTY(bool tutorialShown READ tutorialShown NOTIFY tutorialShownChanged)
public:
    explicit AlarmDataManager(QObject *parent = nullptr);
    // On another store than the chat session's.
    explicit AlarmDataManager(DatabaseHelper &db, QObject *parent = nullptr);
    ~AlarmDataManager() override;

    static const std::array<QString, 6> &voiceFiles();

    // The alarm being edited, a copy.
    TAlarm template_;
    // The index 0 to 3 being edited.
    int current_id = 0;
    DatabaseHelper *db = nullptr;
    // The last filtered list.
    QList<TAlarm> alarmsCheckDuplicated;

    // Takes the shared alarms; the first one is edited.
    Q_INVOKABLE void init();
    // The shared alarms (the holder's when the app has one, else this screen's own).
    QList<TAlarm> &getAlarms();
    TAlarm getCurrentAlarm();
    // Stores the alarm at index with its next ring and schedules every alarm again.
    void setAlarm(const TAlarm &alarm, int index);
    // The alarm's notifications anew, its earlier ones cancelled first.
    void notifyAlarm(const TAlarm &alarm);
    static QList<TAlarm> RemoveDuplicatesAlarms(const QList<TAlarm> &list);
    Q_INVOKABLE void OnAction(const QString &identifier);

    // The screen opens: the shared alarms taken, the hint on the first visit, the opening
    // reported.
    void start();
    bool tutorialShown() const { return m_tutorialShown; }
    Q_INVOKABLE void CloseTutorial();

    void classBegin() override {}
    void componentComplete() override { start(); }

signals:
    // The shared alarms changed: replaced on start or return, or one of them saved.
    void alarmsChanged();
    void tutorialShownChanged();

private:
    bool m_tutorialShown = false;
    QList<TAlarm> m_ownAlarms;
    std::unique_ptr<AlarmPlanner> planner();
};
