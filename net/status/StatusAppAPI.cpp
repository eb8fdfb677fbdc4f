#include "net/status/StatusAppAPI.h"

#include "platform/config/AppConfig.h"
#include "net/status/DataManager.h"
#include "platform/DateText.h"
#include "platform/DebugLog.h"
#include "net/http/RequestHelper.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <optional>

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
    return from.msecsTo(to) / 1000.0;
}

bool withinTheDay(std::optional<double> seconds)
{
    return seconds && *seconds > 0 && *seconds < kOneDay;
}

void readMaintenance(const QJsonObject &announced, DataManager &manager)
{
    StatusAppAPI &status = manager.status;
    status.beginTimeMaintance = announced.value(QLatin1String("begin_time")).toString();
    status.endTimeMaintance = announced.value(QLatin1String("end_time")).toString();
    status.osMaintance = announced.value(QLatin1String("os")).toString();
    qCInfo(lumoraLog).noquote() << "begin: " + status.beginTimeMaintance;
    qCInfo(lumoraLog).noquote() << "end: " + status.endTimeMaintance;
    qCInfo(lumoraLog).noquote() << "os: " + status.osMaintance;
    // Without its end or the server's now the announcement cannot be placed in time.
    if (!announced.contains(QLatin1String("end_time")) || !announced.contains(QLatin1String("now_time"))) {
        qCWarning(lumoraLog, "status: a maintenance without end_time or now_time starts nothing");
        return;
    }
    status.nowTime = announced.value(QLatin1String("now_time")).toString();
    manager.timeNow = status.nowTime;

    Maintance planned;
    planned.startMaintance = DateText::parse(status.beginTimeMaintance);
    planned.endMaintance = DateText::parse(status.endTimeMaintance);
    planned.os = status.osMaintance;
    const std::optional<double> ahead = secondsAhead(status.nowTime, status.beginTimeMaintance);
    if (!concernsThisPlatform(planned.os) || !withinTheDay(ahead))
        return;
    planned.timeCountDown = *ahead;
    if (planned.os == QLatin1String("2"))
        qCInfo(lumoraLog).noquote() << "TIMMEEE: " + QString::number(*ahead);
    manager.maintance = planned;
    manager.StartMaintance();
}

void readUpdate(const QJsonObject &announced, DataManager &manager)
{
    StatusAppAPI &status = manager.status;
    status.beginTimeUpdate = announced.value(QLatin1String("begin_time")).toString();
    status.osUpdate = announced.value(QLatin1String("os")).toString();
    qCInfo(lumoraLog).noquote() << "begin update: " + status.beginTimeUpdate;
    qCInfo(lumoraLog).noquote() << "os update: " + status.osUpdate;
    if (!announced.contains(QLatin1String("now_time"))) {
        qCWarning(lumoraLog, "status: an update without now_time starts nothing");
        return;
    }
    status.nowTime = announced.value(QLatin1String("now_time")).toString();
    manager.timeNow = status.nowTime;

    UpdateVersion required;
    required.startUpdate = DateText::parse(status.beginTimeUpdate);
    required.os = status.osUpdate;
    const std::optional<double> ahead = secondsAhead(status.nowTime, status.beginTimeUpdate);
    if (!concernsThisPlatform(required.os) || !withinTheDay(ahead))
        return;
    required.timeCountDown = *ahead;
    manager.updateVersion = required;
    if (!manager.maintance)
        manager.StartUpdate();
}

} // namespace

void StatusAppAPI::GetStatusApp(RequestHelper &http)
{
    http.GET_Request_Status(AppConfig::url(AppConfig::API_STATUS_APP), [&http](bool isDone) {
        if (isDone && DataManager::HasInstance())
            Answer(http.text, *DataManager::Instance());
        emit http.statusAnswered(isDone);
    });
}

void StatusAppAPI::Answer(const QString &body, DataManager &manager)
{
    const QJsonObject answer = QJsonDocument::fromJson(body.toUtf8()).object();
    if (answer.value(QLatin1String("error")).toBool()) {
        qCInfo(lumoraLog, "REQUEST FAIL");
        return;
    }
    const QJsonObject data = answer.value(QLatin1String("data")).toObject();
    const QJsonObject maintenance = data.value(QLatin1String("maintenance")).toObject();
    if (maintenance.contains(QLatin1String("begin_time")))
        readMaintenance(maintenance, manager);
    const QJsonObject update = data.value(QLatin1String("update")).toObject();
    if (update.contains(QLatin1String("begin_time")))
        readUpdate(update, manager);
}
