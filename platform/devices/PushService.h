#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>

// The device's push-messaging registration: the token the service hands out, the messages it
// delivers, and the topics the device listens to; also the id of the notification that launched
// the app and the device's advertising id. Answers arrive as signals, later.
class PushService : public QObject
{
    Q_OBJECT
public:
    // Whether what the service needs on the device is there; anything but Available means no
    // push events arrive.
    enum class Readiness
    {
        Available,
        Missing,
        Disabled,
        Failed,
    };
    Q_ENUM(Readiness)

    using QObject::QObject;
    // Checks (and where it can, repairs) what the service needs; readinessChecked answers.
    virtual void checkReadiness() = 0;
    virtual void subscribeToTopic(const QString &topic) = 0;
    // Starts the messaging client and registers the device (the token follows).
    virtual void registerDevice() = 0;
    // Asks for the id of the notification the app was launched from (launchNotificationId).
    virtual void requestLaunchNotificationId() = 0;
    // Asks for the device's advertising id (advertisingIdLoaded).
    virtual void requestAdvertisingId() = 0;

signals:
    void readinessChecked(PushService::Readiness readiness);
    void tokenReceived(const QString &token);
    // The data entries of one message, key to value.
    void messageReceived(const QVariantMap &data);
    // The registration's outcome.
    void registered(bool succeeded);
    void launchNotificationId(const QString &id);
    // The advertising id, or succeeded false and no id.
    void advertisingIdLoaded(bool succeeded, const QString &id);
};
