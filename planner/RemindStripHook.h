#pragma once

// The talk's reminder strip as the planner sees it: rebuilt when an entry changes or the app
// returns. The strip lives in the talk above the planner, so it registers itself while it is
// open; with none open there is nothing to rebuild.
class RemindStripHook
{
public:
    virtual ~RemindStripHook();

    // Reloads the strip from the table.
    virtual void rebuildStrip() = 0;

    // Rebuilds the open strip, if there is one.
    static void refreshOpen();
    static void open(RemindStripHook *strip);
    // Only the registered strip unregisters; a later one that closes first changes nothing.
    static void close(RemindStripHook *strip);

private:
    static inline RemindStripHook *s_open = nullptr;
};
