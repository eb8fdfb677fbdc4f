/*
 * Keeps one static pointer to the open strip; the destructor unregisters, so a destroyed strip
 * does not stay registered.
 */
#include "planner/RemindStripHook.h"

RemindStripHook::~RemindStripHook()
{
    close(this);
}

void RemindStripHook::refreshOpen()
{
    if (s_open)
        s_open->rebuildStrip();
}

void RemindStripHook::open(RemindStripHook *strip)
{
    s_open = strip;
}

void RemindStripHook::close(RemindStripHook *strip)
{
    if (s_open == strip)
        s_open = nullptr;
}
