#pragma once

#include "planner/greetings/GreetingsTalk.h"
#include "planner/greetings/GreetingTables.h"
#include "platform/Routine.h"
#include "store/profile/BirthdayGreeting.h"

#include <functional>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

class QRandomGenerator;

// The character speaking up on her own: the annual events, the user's birthday, a random line
// once in each period of about three days, and once after eight days without a visit. Each is a
// device notification for its moment, and its lines are posted into the talk when the moment
// comes while the app runs, or at the next start or return after it, with the moment's own time.
// The next moment of each kind lives in the preferences, so the plan survives restarts. The
// waits are timers to those moments; they stop in the background and start again on return.
class EventNotificationManager : public QObject, public QQmlParserStatus, public BirthdayGreeting
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus BirthdayGreeting)
    // The talk the lines go into (a GreetingsTalk); without one the waits do not start.
    Q_PROPERTY(QObject *talk READ talkObject WRITE setTalk NOTIFY talkChanged)
public:
    static constexpr int LAST_ACCESS_ID = 1;
    static constexpr int BIR_ID = GreetingTables::BIR;
    static_assert(BIR_ID == BirthdayGreeting::kNotificationId,
                  "the profile plans the birthday under this id");
    static constexpr int RAN_MES_ID = 20;

    explicit EventNotificationManager(QObject *parent = nullptr);
    ~EventNotificationManager() override;

    // "event_notif_" + id.
    static QString Key(int id);

    // Replaces notification id with one at sendTime (none while notifications are off or when
    // the moment has passed).
    void sendNotif(int id, const QDateTime &sendTime);
    // The n-th weekday (Qt's numbering) of the month at 13:00 plus the delay.
    QDateTime getDay(int year, int month, int dayOfWeek, int n) const;
    // Second Sunday of May and third Sunday of June, this year's or, once past, next year's.
    QDateTime getSendMothersDay(const QDateTime &now) const;
    QDateTime getSendFathersDay(const QDateTime &now) const;
    // The next moment of the event after now, the delay included.
    QDateTime getSendDate(const NotifEvent &event, const QDateTime &now) const;
    // The next birthday at 00:00 after now; invalid when no birthday is set.
    QDateTime getNextBirthday(const QDateTime &now) const;
    // start, or the day after, at 9:00, 12:00 or 19:00.
    QDateTime getRandomDate(const QDateTime &start);
    // Plans the random line of the period from start: its moment, its text and the period.
    void initRandomNotif(const QDateTime &start);

    // The birthday's stored moment, scheduled; a running birthday wait follows it.
    Q_INVOKABLE void SendBirthDayNotif() override;

    // Plans and starts everything, as the talk scene does once its log is replayed.
    void start();
    // The waits are running.
    bool isWaiting() const;
    int delayNotif() const { return m_delay; }
    // The random draws, for tests that need them repeatable.
    void setRandomGenerator(QRandomGenerator *random) { m_random = random; }

    QObject *talkObject() const { return m_talk; }
    void setTalk(QObject *talk);

    void classBegin() override {}
    void componentComplete() override;

signals:
    void talkChanged();

private:
    void firstRun();
    void checkLastAccess();
    void setLastAccessNotif();
    void startWaiting();
    void stopWaiting();
    void toBackground();
    void toForeground();
    void post(const QString &message, const QDateTime &time);
    GreetingsTalk *talk() const;
    // The stored moment under key; invalid (and a log line) when it is missing or unreadable.
    QDateTime stored(const QString &key) const;
    void store(const QString &key, const QDateTime &moment);

    // One kind of moment: posted when it has come, then the next one planned and waited for.
    struct Wait
    {
        int id;
        QString key;
        std::function<QString()> message;
        // The next moment from the given one on; invalid ends the wait.
        std::function<QDateTime(const QDateTime &)> next;
    };
    Routine waitLoop(Wait kind);
    Routine eventLoop(const NotifEvent &event);
    Routine birthdayLoop();
    Routine randomLoop();
    Routine startAfterFirstFrame();
    // The next moment after the one just posted: never that same moment again.
    static QDateTime after(const QDateTime &now, const QDateTime &posted);

    QPointer<QObject> m_talk;
    QRandomGenerator *m_random;
    // The annual and random waits; the birthday's is apart, as a new birthday replaces it.
    QList<RoutineHandle> m_loops;
    RoutineHandle m_birthdayLoop;
    int m_delay = 0;
    bool m_started = false;
    RoutineHandle m_starting;
};
