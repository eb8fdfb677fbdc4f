#pragma once

#include "platform/Routine.h"

#include <QObject>

class FrameLoop;
class Lifecycle;
class SocketIOClient;

// Whether the chat link has been down for more than a moment while the app is in front. A
// reconnect in passing or the return from the background shows nothing; a lasting outage does,
// until the link has joined again.
class ChatLinkWatch final : public QObject
{
    Q_OBJECT
    // Down for longer than kGraceSeconds, in the foreground.
    Q_PROPERTY(bool down READ down NOTIFY downChanged)
public:
    static constexpr double kGraceSeconds = 2.0;

    ChatLinkWatch(const SocketIOClient &client, const Lifecycle &lifecycle, FrameLoop &frames,
                  QObject *parent = nullptr);

    bool down() const { return m_down; }

signals:
    void downChanged();

private:
    void follow();
    void setDown(bool down);
    Routine markDownLater();

    const SocketIOClient &m_client;
    const Lifecycle &m_lifecycle;
    FrameLoop &m_frames;
    RoutineHandle m_grace;
    bool m_down = false;
};
