#pragma once

#include <QObject>
#include <QString>

// The talk scene's greetings as a saved profile reaches them. The profile stores the birthday
// greeting's next moment itself, so it waits in the preferences while no talk runs; the
// greetings of an open talk are found by their name and asked to schedule it from there.
class BirthdayGreeting
{
public:
    // The name the greetings object carries in the talk scene.
    static inline const QString kObjectName = QStringLiteral("EventLocalNotification");
    // The device notification of the birthday greeting; its moment is PrefKeys::EventNotif of it.
    static constexpr int kNotificationId = 8;

    virtual ~BirthdayGreeting() = default;

    // The stored moment is scheduled; a running birthday wait follows it.
    virtual void SendBirthDayNotif() = 0;
};

#define BirthdayGreeting_iid "Lumora.BirthdayGreeting"
Q_DECLARE_INTERFACE(BirthdayGreeting, BirthdayGreeting_iid)
