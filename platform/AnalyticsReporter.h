#pragma once

#include "platform/devices/PushService.h"
#include "platform/SingletonComponent.h"

#include <QObject>
#include <QString>
#include <QVariantMap>

// Who holds the device's push token and tells the account server about it: the identity, which
// lives on a floor above and is handed in by the composition root.
class PushTokenOwner
{
public:
    virtual ~PushTokenOwner() = default;
    virtual QString deviceToken() const = 0;
    // Keeps the new token and registers the device again, so that the server learns it.
    virtual void takeNewToken(const QString &token) = 0;
};

// The app's link to the analytics and push-messaging service: it starts the service, hands on
// the usage events the screens report (each at once, whether or not the service is ready yet),
// takes a new push token to the identity and keeps the "corvelValue" of push messages.
class AnalyticsReporter final : public QObject, public SingletonComponent<AnalyticsReporter>
{
    Q_OBJECT
public:
    // The preference a push message's "corvelValue" entry is kept under.
    static inline const QString CorvelValueKey = QStringLiteral("corvelValue");

    explicit AnalyticsReporter(PushTokenOwner &tokens, QObject *parent = nullptr);
    ~AnalyticsReporter() override;

    // Switches collection on and asks the service whether it can run; once it answers available
    // the push events are listened to. Once per run; later calls do nothing.
    void start();

    // The service answered available.
    bool serviceInitialized() const { return m_serviceInitialized; }
    // The service's answer; Missing until it arrives.
    PushService::Readiness dependencyStatus() const { return m_dependencyStatus; }

    void OnTokenReceived(const QString &token);
    void OnMessageReceived(const QVariantMap &data);

    static void AnalyticOnClickBanner(const QString &name);
    static void AnalyticsUseStamp(int id);
    static void AnalyticsOpenSchedule();
    static void AnalyticsUseSeal(const QString &seal);
    static void AnalyticsOpenAlarm();
    static void AnalyticsOpenOshirase();
    static void AnalyticsOpenWEATHER();
    static void AnalyticsItemOshirase();
    static void AnalyticsUseBackground(int id);
    static void AnalyticsOnClickWEB();
    static void AnalyticsOnClickRADIO();
    static void AnalyticsOnClickMANGA();
    static void AnalyticsOnClickKNOCK();

private:
    void readinessChecked(PushService::Readiness readiness);

    PushTokenOwner &m_tokens;
    bool m_started = false;
    bool m_serviceInitialized = false;
    PushService::Readiness m_dependencyStatus = PushService::Readiness::Missing;
};
