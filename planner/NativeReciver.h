#pragma once

#include "platform/LongLived.h"

#include <QMetaObject>
#include <QObject>
#include <QQmlParserStatus>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// Receives the platform's push and notification callbacks for the whole run: it registers the
// device for push messages, asks for the launch notification and the advertising id, and writes
// what comes back to the debug log. Nothing of it is stored or sent anywhere.
class NativeReciver : public QObject, public QQmlParserStatus, public LongLived<NativeReciver>
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
public:
    explicit NativeReciver(QObject *parent = nullptr);
    ~NativeReciver() override;

    // A one-shot local notification delaySeconds from now.
    Q_INVOKABLE void RegistLocalNotification(int notificationId, const QString &title, const QString &message,
                                             qint64 delaySeconds);
    Q_INVOKABLE void CancelLocalNotificationById(int notificationId);
    void OnDeviceTokenReceived(const QString &token);
    void HandleOnLocalNotificationReceived(const QString &notification);

    void classBegin() override {}
    void componentComplete() override;

private:
    void onMessage(const QVariantMap &message);
    void onAdvertisingId(bool succeeded, const QString &id);

    QMetaObject::Connection m_advertising;
};
