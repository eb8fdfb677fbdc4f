#pragma once

#include "platform/SingletonComponent.h"

#include <QMetaObject>
#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <QVariantMap>

// Receives the platform's push and notification callbacks for the whole run: it registers the
// device for push messages, asks for the launch notification and the advertising id, and writes
// what comes back to the debug log. Nothing of it is stored or sent anywhere.
class NativeReciver : public QObject, public SingletonComponent<NativeReciver>
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit NativeReciver(QObject *parent = nullptr);
    ~NativeReciver() override;

    // A one-shot local notification delaySeconds from now.
    Q_INVOKABLE void RegistLocalNotification(int notificationId, const QString &title, const QString &message,
                                             qint64 delaySeconds);
    Q_INVOKABLE void CancelLocalNotificationById(int notificationId);
    void OnDeviceTokenReceived(const QString &token);
    void HandleOnLocalNotificationReceived(const QString &notification);

    // The composition root makes the service at start-up and starts it once the first scene
    // has drawn.
    void start();

private:
    void onMessage(const QVariantMap &message);
    void onAdvertisingId(bool succeeded, const QString &id);

    QMetaObject::Connection m_advertising;
};
