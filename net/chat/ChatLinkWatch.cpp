/*
 * Funnels connection changes and background and foreground moves into follow(), which either
 * clears the down flag or starts one timed routine that sets it after the grace.
 */
#include "net/chat/ChatLinkWatch.h"

#include "net/socketio/SocketIOClient.h"
#include "platform/FrameLoop.h"
#include "platform/Lifecycle.h"

ChatLinkWatch::ChatLinkWatch(const SocketIOClient &client, const Lifecycle &lifecycle, FrameLoop &frames,
                             QObject *parent)
    : QObject(parent), m_client(client), m_lifecycle(lifecycle), m_frames(frames)
{
    connect(&client, &SocketIOClient::connectedChanged, this, &ChatLinkWatch::follow);
    // The grace starts again on each return: the link was closed on purpose meanwhile.
    connect(&lifecycle, &Lifecycle::background, this, &ChatLinkWatch::follow);
    connect(&lifecycle, &Lifecycle::foreground, this, [this] {
        m_grace.stop();
        follow();
    });
    // The link may already be down at construction, and no signal would announce that.
    follow();
}

void ChatLinkWatch::follow()
{
    if (m_client.connected() || m_lifecycle.isInBackground()) {
        m_grace.stop();
        setDown(false);
    } else if (!m_down && !m_grace.isRunning()) {
        // A grace already running keeps its start time, so repeated signals cannot push the down
        // mark back.
        m_grace = m_frames.start(markDownLater(), this);
    }
}

Routine ChatLinkWatch::markDownLater()
{
    co_await wait(kGraceSeconds);
    setDown(true);
}

void ChatLinkWatch::setDown(bool down)
{
    if (m_down == down)
        return;
    m_down = down;
    emit downChanged();
}
