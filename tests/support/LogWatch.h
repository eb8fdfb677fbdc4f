#pragma once

#include <atomic>
#include <QString>
#include <QtGlobal>

// Counts the log lines that contain a text for as long as it lives: a wait for a step the app
// reports only in its log (an answer read and refused). Every line still goes on to the handler
// before it (the test log's).
class LogWatch
{
public:
    explicit LogWatch(const QString &text)
    {
        s_text = text;
        s_seen = 0;
        s_previous = qInstallMessageHandler(&LogWatch::take);
    }
    ~LogWatch() { qInstallMessageHandler(s_previous); }
    int seen() const { return s_seen; }

private:
    static void take(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        s_seen += message.contains(s_text);
        if (s_previous)
            s_previous(type, context, message);
    }
    static inline QtMessageHandler s_previous = nullptr;
    static inline QString s_text;
    static inline std::atomic<int> s_seen = 0;
};
