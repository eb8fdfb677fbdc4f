// The maintenance and update countdowns of DataManager: one step a second while the app is in
// front, corrected from the clock whenever the app gets the focus back.
#include "net/status/DataManager.h"

#include "platform/config/AppConfig.h"
#include "platform/DebugLog.h"
#include "platform/Engine.h"
#include "platform/FrameLoop.h"
#include "ui/ErrorPopUpManager.h"

namespace {

constexpr double kOneDay = 24 * 3600;

// "2" matches on every platform; any other text must equal this platform's own code exactly.
bool concernsThisPlatform(const QString &os)
{
    return os == QLatin1String("2") || os == AppConfig::GetOS();
}

} // namespace

void DataManager::StartMaintance()
{
    start(Kind::Maintenance);
}

void DataManager::StartUpdate()
{
    start(Kind::Update);
}

void DataManager::MaintanceOff()
{
    stop(Kind::Maintenance);
}

void DataManager::UpdateOff()
{
    stop(Kind::Update);
}

void DataManager::DisableSoundNotification()
{
    Engine::instance()->musicControl().stopMusic();
}

// Keeps one routine per kind. A restart only sets the count of the running routine back to zero,
// since a second routine on the same count would make it advance twice a second.
void DataManager::start(Kind kind)
{
    // Set before the check: a routine stopped less than a second ago is still waiting, and with
    // the flag true again it carries on instead of ending.
    running(kind) = true;
    RoutineHandle &routine = m_countdowns[int(kind)];
    if (routine.isRunning()) {
        counted(kind) = 0;
        DebugLog::Show(QStringLiteral("Reset corotinee"));
        return;
    }
    DebugLog::Show(kind == Kind::Maintenance ? QStringLiteral("NOT HAVE COROTINE")
                                             : QStringLiteral("NOT HAVE COROTINE UPDATE"));
    counted(kind) = 0;
    routine = Engine::instance()->frames().start(countdown(kind), this);
}

void DataManager::stop(Kind kind)
{
    // The running step sees the cleared flag and ends.
    counted(kind) = 0;
    running(kind) = false;
}

// Reads the flag, the count and the target anew at each step, so a stop, a restart or a clock
// correction takes hold at the next second. With a target of 2.5 the counts 1 and 2 go on and 3
// ends it.
Routine DataManager::countdown(Kind kind)
{
    const QString line =
        kind == Kind::Maintenance ? QStringLiteral("timemaintance: ") : QStringLiteral("timeUpdate: ");
    for (;;) {
        co_await wait(1.0);
        // Must come before the target is read, which dereferences the stored announcement.
        if (!running(kind))
            co_return;
        // In the background no step counts; the focus handler sets the target from the clock.
        if (isPaused)
            continue;
        counted(kind) += 1;
        DebugLog::Show(line + QString::number(counted(kind)));
        if (counted(kind) >= target(kind)) {
            reached(kind);
            co_return;
        }
    }
}

void DataManager::reached(Kind kind)
{
    if (kind == Kind::Maintenance) {
        DebugLog::Show(QStringLiteral("__START MAINTANCE__"));
        AppConfig::setMaintance(true);
    } else {
        DebugLog::Show(QStringLiteral("__START Update"));
        AppConfig::setUpdate(true);
    }
    openPopup(kind);
    // Clears the count and the flag only. The announcement stays stored, so a later return to the
    // app finds its start passed and opens the popup again.
    stop(kind);
    if (kind != Kind::Maintenance || !updateVersion)
        return;
    // The update waited for the maintenance; it follows when it is still ahead within the day.
    const double ahead = GetDateTimeUTC().msecsTo(updateVersion->startUpdate) / 1000.0;
    // The old target was measured when the status answer came; counting it from zero now would end
    // late by the whole wait. An update 90 minutes ahead gets 5400 instead.
    if (ahead > 0 && ahead < kOneDay) {
        updateVersion->timeCountDown = ahead;
        StartUpdate();
    }
}

void DataManager::focusChanged(bool hasFocus)
{
    if (!hasFocus) {
        isPaused = true;
        return;
    }
    isPaused = false;
    DisableSoundNotification();
    correctFromClock(Kind::Maintenance);
    correctFromClock(Kind::Update);
}

void DataManager::correctFromClock(Kind kind)
{
    if (!pending(kind) || !concernsThisPlatform(os(kind)))
        return;
    const double ahead = GetDateTimeUTC().msecsTo(begin(kind)) / 1000.0;
    if (ahead > 0 && ahead < kOneDay) {
        // The new target is measured from now, so the count restarts with it: 100 already counted
        // against a fresh 500 would end 100 seconds early. An update still waiting behind a
        // maintenance is not running and only gets its target.
        if (running(kind))
            counted(kind) = 0;
        target(kind) = ahead;
        return;
    }
    openPopup(kind);
    stop(kind);
}

// Without a popup manager this only logs a warning; both callers still stop the countdown, so the
// count does not try again.
void DataManager::openPopup(Kind kind)
{
    ErrorPopUpManager *popups = ErrorPopUpManager::HasInstance() ? ErrorPopUpManager::Instance() : nullptr;
    if (!popups) {
        qCWarning(lumoraLog, "monitor: no popup manager for the %s",
                  kind == Kind::Maintenance ? "maintenance" : "update");
        return;
    }
    if (kind == Kind::Maintenance)
        popups->PopupMaintanceOpen();
    else
        popups->PopupUpdateOpen();
}

bool DataManager::pending(Kind kind) const
{
    return kind == Kind::Maintenance ? maintance.has_value() : updateVersion.has_value();
}

// Call only when pending(kind) is true: the optional is dereferenced unchecked, as in begin() and
// target().
QString DataManager::os(Kind kind) const
{
    return kind == Kind::Maintenance ? maintance->os : updateVersion->os;
}

QDateTime DataManager::begin(Kind kind) const
{
    return kind == Kind::Maintenance ? maintance->startMaintance : updateVersion->startUpdate;
}

// Refers into the stored announcement, so a write changes its timeCountDown directly; the
// reference is dead once the optional is reset.
double &DataManager::target(Kind kind)
{
    return kind == Kind::Maintenance ? maintance->timeCountDown : updateVersion->timeCountDown;
}

double &DataManager::counted(Kind kind)
{
    return kind == Kind::Maintenance ? timeMaintance : timeUpdateVersion;
}

bool &DataManager::running(Kind kind)
{
    return kind == Kind::Maintenance ? isCheckMaintance : isCheckUpdate;
}
