#pragma once

#include "platform/devices/PushService.h"

#include <QLocalServer>
#include <QStringList>

class QLocalSocket;

// The desktop's push messaging. The token is issued once per installation (kept in the data
// folder as "push-token") and handed out on every registration. Messages come through a local
// channel: a socket named after the token in the channel folder, owner-only, to which the
// operator server's admin API writes one JSON line per message (PushMessage). Topic
// subscriptions are recorded and logged; the desktop has no launch notification and no
// advertising id.
class DesktopPushService final : public PushService
{
    Q_OBJECT
public:
    static constexpr int kMaxConnections = 8;
    static constexpr int kMaxMessagesPerConnection = 16;
    // A writer that has not finished by then is cut.
    static constexpr int kConnectionDeadlineMs = 5000;

    // dataFolder keeps the token; channelFolder holds the socket (defaultChannelFolder()).
    DesktopPushService(QString dataFolder, QString channelFolder, QObject *parent = nullptr);
    ~DesktopPushService() override;

    // "lumora-push" in the user's runtime folder; the operator server looks in the same place.
    static QString defaultChannelFolder();

    void checkReadiness() override;
    void subscribeToTopic(const QString &topic) override;
    void registerDevice() override;
    void requestLaunchNotificationId() override {}
    // Answers, a moment later, that there is none.
    void requestAdvertisingId() override;

    QStringList topics() const { return m_topics; }
    // "" until the device registered.
    QString token() const { return m_token; }
    // The socket messages reach, "" until the device registered.
    QString channelPath() const;

private:
    QString loadOrIssueToken();
    bool openChannel();
    void accept();
    void readFrom(QLocalSocket *socket);
    void deliver(const QByteArray &line);

    QString m_dataFolder;
    QString m_channelFolder;
    QString m_token;
    QStringList m_topics;
    QLocalServer m_server;
    int m_connections = 0;
};
