#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>

// The device's push-messaging registration: the token the service hands out, the messages it
// delivers, and the topics the device listens to.
class PushService : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    virtual void subscribeToTopic(const QString &topic) = 0;

signals:
    void tokenReceived(const QString &token);
    // The data entries of one message, key to value.
    void messageReceived(const QVariantMap &data);
};
