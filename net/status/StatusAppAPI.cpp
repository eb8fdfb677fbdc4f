/*
 * Asks the server for the app's status and turns the JSON answer into the pending maintenance and
 * update of DataManager. GetStatusApp passes a received body to Answer, which reads the
 * maintenance before the update; the order matters because an update starts its own countdown only
 * when no maintenance is pending. readAnnouncement first copies the texts into the manager's
 * status, and goes on to a countdown only when the times can be read, the platform matches and the
 * start lies within the next day.
 */
#include "net/status/StatusAppAPI.h"

#include "net/http/RequestHelper.h"
#include "net/status/DataManager.h"
#include "platform/config/AppConfig.h"
#include "platform/DateText.h"
#include "platform/DebugLog.h"

#include <optional>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

constexpr double kOneDay = 24 * 3600;

bool concernsThisPlatform(const QString &os)
{
    return os == QLatin1String("2") || os == AppConfig::GetOS();
}

// Seconds from the server's now to the begin; nothing when either is not a date-time.
std::optional<double> secondsAhead(const QString &now, const QString &begin)
{
    const QDateTime from = DateText::parse(now), to = DateText::parse(begin);
    if (!from.isValid() || !to.isValid())
        return std::nullopt;
    // Signed: from 12:00:00 to 12:01:30 gives 90, and a begin already passed gives a negative
    // number.
    return from.msecsTo(to) / 1000.0;
}

// An announced text as the log shows it: a date-time is short, a hostile one need not be.
QString shown(const QString &text)
{
    constexpr int kShown = 40;
    // A text of 100 characters is logged as its first 40 and the note "(100 characters)".
    return text.size() > kShown ? text.left(kShown) + QStringLiteral("… (%1 characters)").arg(text.size())
                                : text;
}

bool withinTheDay(std::optional<double> seconds)
{
    // Both bounds are exclusive: 0 and 86400 are refused, as is a missing value.
    return seconds && *seconds > 0 && *seconds < kOneDay;
}

// DataManager has a Kind of its own, but it is private there.
enum class Kind
{
    Maintenance,
    Update
};

// One announcement of the answer: its texts into the status, and a countdown when it begins
// within the day on this platform. An update's end is not announced, and it waits behind a
// pending maintenance.
void readAnnouncement(Kind kind, const QJsonObject &announced, DataManager &manager)
{
    const bool isMaintenance = kind == Kind::Maintenance;
    StatusAppAPI &status = manager.status;
    // References into the manager's status: the texts assigned below stay there even when a later
    // check returns early.
    QString &begin = isMaintenance ? status.beginTimeMaintance : status.beginTimeUpdate;
    QString &os = isMaintenance ? status.osMaintance : status.osUpdate;
    const QString named = isMaintenance ? QString() : QStringLiteral(" update");
    begin = announced.value(QLatin1String("begin_time")).toString();
    if (isMaintenance)
        status.endTimeMaintance = announced.value(QLatin1String("end_time")).toString();
    // toString() gives an empty text for a value that is not a JSON string, so an os sent as the
    // number 2 is not read as "2".
    os = announced.value(QLatin1String("os")).toString();
    qCInfo(lumoraLog).noquote() << "begin" + named + ": " + shown(begin);
    if (isMaintenance)
        qCInfo(lumoraLog).noquote() << "end: " + shown(status.endTimeMaintance);
    qCInfo(lumoraLog).noquote() << "os" + named + ": " + shown(os);
    // Without the server's now, or a maintenance without its end, it cannot be placed in time.
    const bool placeable = announced.contains(QLatin1String("now_time")) &&
                           (!isMaintenance || announced.contains(QLatin1String("end_time")));
    if (!placeable) {
        if (isMaintenance)
            qCWarning(lumoraLog, "status: a maintenance without end_time or now_time starts nothing");
        else
            qCWarning(lumoraLog, "status: an update without now_time starts nothing");
        return;
    }
    const QString now = announced.value(QLatin1String("now_time")).toString();
    const QDateTime from = DateText::parse(begin);
    const QDateTime to = isMaintenance ? DateText::parse(status.endTimeMaintance) : QDateTime();
    if (!from.isValid() || !DateText::parse(now).isValid() || (isMaintenance && !to.isValid())) {
        if (isMaintenance)
            qCWarning(lumoraLog,
                      "status: a maintenance whose begin_time, end_time or now_time cannot be read "
                      "starts nothing");
        else
            qCWarning(lumoraLog,
                      "status: an update whose begin_time or now_time cannot be read starts nothing");
        return;
    }
    // An end equal to the begin passes; only an earlier one is refused.
    if (isMaintenance && to < from) {
        qCWarning(lumoraLog, "status: a maintenance whose end_time is before its begin_time starts nothing");
        return;
    }
    // Set only after the checks above, so a refused announcement leaves the earlier time in place.
    // When both announcements pass, the update's time is the one that remains.
    status.nowTime = now;
    manager.timeNow = status.nowTime;

    const std::optional<double> ahead = secondsAhead(status.nowTime, begin);
    // Returning here leaves an announcement stored earlier, and its countdown, as they were.
    if (!concernsThisPlatform(os) || !withinTheDay(ahead))
        return;
    if (isMaintenance) {
        if (os == QLatin1String("2"))
            qCInfo(lumoraLog).noquote() << "TIMMEEE: " + QString::number(*ahead);
        // Stored before the start, because the countdown reads its target from this value.
        manager.maintance = Maintance{from, to, *ahead, os};
        manager.StartMaintance();
    } else {
        manager.updateVersion = UpdateVersion{from, QDateTime(), *ahead, os};
        // Behind a maintenance the update is only stored; DataManager::reached starts it later
        // with its remaining seconds measured again.
        if (!manager.maintance)
            manager.StartUpdate();
    }
}

} // namespace

void StatusAppAPI::GetStatusApp(RequestHelper &http)
{
    // The callback holds http by reference, so http must outlive the request. The signal is
    // emitted on failure too, and after the answer is read, so its receivers find the manager up
    // to date.
    http.GET_Request_Status(AppConfig::url(AppConfig::API_STATUS_APP), [&http](bool isDone) {
        if (isDone && DataManager::HasInstance())
            Answer(http.text, *DataManager::Instance());
        emit http.statusAnswered(isDone);
    });
}

void StatusAppAPI::Answer(const QString &body, DataManager &manager)
{
    // A body that is not JSON gives an empty object: no error flag, no begin_time, and so no
    // change.
    const QJsonObject answer = QJsonDocument::fromJson(body.toUtf8()).object();
    // Only a JSON true counts as an error; a missing value or a number reads as false.
    if (answer.value(QLatin1String("error")).toBool()) {
        qCInfo(lumoraLog, "REQUEST FAIL");
        return;
    }
    const QJsonObject data = answer.value(QLatin1String("data")).toObject();
    const QJsonObject maintenance = data.value(QLatin1String("maintenance")).toObject();
    if (maintenance.contains(QLatin1String("begin_time")))
        readAnnouncement(Kind::Maintenance, maintenance, manager);
    const QJsonObject update = data.value(QLatin1String("update")).toObject();
    if (update.contains(QLatin1String("begin_time")))
        readAnnouncement(Kind::Update, update, manager);
}
