#pragma once

#include <QString>

// The chat server as the talk's input sees it: a line goes out and shows when it is echoed.
class TalkLink
{
public:
    virtual ~TalkLink() = default;
    virtual void Send(const QString &text, int itemId) = 0;
};
