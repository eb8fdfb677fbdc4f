/*
 * Waits for the location service to come up, then stops it and reports one outcome through the
 * callback. A service that the user has switched off is reported without being started.
 */
#include "screens/weather/LocationFix.h"

namespace LocationFix {

namespace {
using Status = LocationService::Status;

// Three one-second steps while the service is initializing; whether it left that state with
// steps to spare.
Routine comeUp(LocationService &service, bool &inTime)
{
    int budget = 3;
    while (service.status() == Status::Initializing && budget > 0) {
        co_await wait(1);
        --budget;
    }
    // Leaving the state during the second wait gives 1 and true; during the third, 0 and false.
    inTime = budget > 0;
}

bool accepted(Mode mode, Status status)
{
    return mode == Mode::Screen ? status == Status::Running : status != Status::Failed;
}
} // namespace

Routine obtain(LocationService &service, Mode mode, Done done)
{
    if (!service.isEnabledByUser()) {
        done(Outcome::SwitchedOff, {});
        co_return;
    }
    service.start();
    bool inTime = false;
    // The flag lives in this routine's frame, which stays alive while it waits, so passing it by
    // reference holds.
    co_await comeUp(service, inTime);
    if (inTime && mode == Mode::Talk && service.status() == Status::Stopped) {
        service.start();
        co_await comeUp(service, inTime);
    }
    if (!inTime) {
        service.stop();
        done(Outcome::TimedOut, {});
        co_return;
    }
    const bool fixed = accepted(mode, service.status());
    const LocationService::Fix fix = service.lastFix();
    service.stop();
    done(fixed ? Outcome::Fixed : Outcome::Failed, fix);
}

} // namespace LocationFix
