#pragma once

#include <QString>

// Where the chat session hands the lines it received: the open talk screen. The screen
// registers itself while it is open; with none open, lines are only stored.
class TalkLineSink
{
public:
    virtual ~TalkLineSink();

    // One line for the talk: isMe for the user's own echo; storedId is the log row of a
    // "[telephone:" line (0 for others), which the missed-call bubble refers to.
    virtual void MessageAdd(bool isMe, const QString &line, const QString &time, bool isLog,
                            int storedId) = 0;
    // The user's line waits for the link: drawn on the user's side at once, marked as waiting.
    virtual void MessageWaiting(const QString &line) = 0;
    // The oldest waiting line reached the server at `time`: it becomes a line like any other.
    virtual void WaitingDelivered(const QString &time) = 0;

    // The open talk screen, or null.
    static TalkLineSink *active();
    static void open(TalkLineSink *screen);
    // Only the registered screen unregisters; a later one that closes first changes nothing.
    static void close(TalkLineSink *screen);

private:
    static inline TalkLineSink *s_active = nullptr;
};
