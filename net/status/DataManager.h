#pragma once

#include "net/status/Maintance.h"
#include "net/status/StatusAppAPI.h"
#include "platform/Routine.h"
#include "platform/SingletonComponent.h"
#include "store/TSchedule.h"

#include <memory>
#include <optional>
#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <QUrl>
#include <QVariantMap>

class StampPool;

// The long-lived holder of the values the screens hand one another, of the pending maintenance
// and update, and of Japan time. Public fields start at the component's defaults; a scene may
// set the ones it exposes.
class DataManager : public QObject, public SingletonComponent<DataManager>
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // Scene setting read by the answer check: announcements open their popups even in the splash.
    Q_PROPERTY(bool isRecallMe MEMBER isRecallMe)
    // The user's position is used for the weather.
    Q_PROPERTY(bool MyLocationOn MEMBER MyLocationOn)
    // The weather's location source.
    Q_PROPERTY(int locationSelection MEMBER locationSelection)
public:
    explicit DataManager(QObject *parent = nullptr);
    ~DataManager() override;

    std::optional<Maintance> maintance;
    double timeMaintance = 0;
    bool isCheckMaintance = false;
    std::optional<UpdateVersion> updateVersion;
    double timeUpdateVersion = 0;
    bool isCheckUpdate = false;
    QString timeNow;
    bool isPaused = false;
    // The texts of the last status answer.
    StatusAppAPI status;
    bool isRecallMe = false;

    TSchedule scheduleDetails;
    // The extra headers of in-app pages; empty until the contact page built them.
    QVariantMap headerWebView;
    QPointer<QObject> alarmAreaController;
    std::shared_ptr<StampPool> Stamp;
    QString TextAPIWeather;
    QString TextAPIWeatherTalkIcon;
    QDateTime getWeatherTime;
    bool CheckStart = false;
    bool NextPreviousMonth = false;
    QString openNewsId = QStringLiteral("");
    // The outside page the talk opens in the in-app web view next, and the name it goes by.
    QUrl outsidePage;
    QString outsidePageTitle;
    bool checkpopup = false;
    bool MyLocationOn = true;
    int locationSelection = 3;

    // Now in Japan (UTC+9), the server's time zone, as wall-clock fields comparable with the
    // server's times.
    static QDateTime GetDateTimeUTC();
    // Forgets the cached forecast, here and in the preferences.
    void getWeatherError();
    // Start or restart a countdown to the pending maintenance or update.
    void StartMaintance();
    void StartUpdate();
    // Stop a countdown: nothing counted, not running.
    void MaintanceOff();
    void UpdateOff();
    // Stops the sounds that a notification started.
    static void DisableSoundNotification();
    // Replaces the current scene by the named one.
    Q_INVOKABLE static void LoadScene(const QString &name);
    // The name of the active scene.
    Q_INVOKABLE static QString GetNameScene();

    // The composition root makes the service at start-up and starts it once the first scene
    // has drawn.
    void start();

private:
    enum class Kind
    {
        Maintenance,
        Update
    };

    void start(Kind kind);
    void stop(Kind kind);
    Routine countdown(Kind kind);
    // The count reached its target: the flag, the popup, and the update after a maintenance.
    void reached(Kind kind);
    void focusChanged(bool hasFocus);
    // On return the target follows the clock; a start already passed opens the popup at once.
    void correctFromClock(Kind kind);
    static void openPopup(Kind kind);

    bool pending(Kind kind) const;
    QString os(Kind kind) const;
    QDateTime begin(Kind kind) const;
    double &target(Kind kind);
    double &counted(Kind kind);
    bool &running(Kind kind);

    RoutineHandle m_countdowns[2];
};
