#pragma once

#include "platform/devices/LocationService.h"
#include "platform/Routine.h"

#include <functional>

// The routines that get a position for the forecast. The service is started and given three
// one-second steps to leave "initializing"; when the last step runs out the fix counts as timed
// out, even if the service came up during it. The weather screen takes only "running"; the talk
// starts a service that came up "stopped" once more with three fresh steps, and takes every
// status but "failed". Both stop the service when they are done with it.
namespace LocationFix {

enum class Mode
{
    Screen,
    Talk
};
enum class Outcome
{
    Fixed,
    SwitchedOff,
    TimedOut,
    Failed
};

using Done = std::function<void(Outcome outcome, LocationService::Fix fix)>;

Routine obtain(LocationService &service, Mode mode, Done done);

} // namespace LocationFix
