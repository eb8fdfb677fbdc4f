/*
 * Tracks the open talk screen through one non-owning static pointer, which a screen's destructor
 * clears.
 */
#include "net/chat/TalkLineSink.h"

TalkLineSink::~TalkLineSink()
{
    close(this);
}

TalkLineSink *TalkLineSink::active()
{
    return s_active;
}

void TalkLineSink::open(TalkLineSink *screen)
{
    s_active = screen;
}

void TalkLineSink::close(TalkLineSink *screen)
{
    if (s_active == screen)
        s_active = nullptr;
}
