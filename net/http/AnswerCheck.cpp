/*
 * Finds the server's announcement in an answer body, mirrors it in the flags of AppConfig and
 * opens the matching popup. Flags and popup are separate steps, so a caller can record an
 * announcement without showing it.
 */
#include "net/http/AnswerCheck.h"

#include "platform/config/AppConfig.h"
#include "platform/DebugLog.h"
#include "ui/ErrorPopUpManager.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace AnswerCheck {

Announcement read(const QString &body)
{
    // A parse error is not reported: it gives an empty object, and a missing or non-text message
    // becomes an empty string.
    const QJsonObject answer = QJsonDocument::fromJson(body.toUtf8()).object();
    const QString message = answer.value(QLatin1String("message")).toString();
    if (message == AppConfig::MAINTANCE)
        return Announcement::Maintenance;
    if (message == AppConfig::UPDATE)
        return Announcement::Update;
    return Announcement::None;
}

Announcement apply(const QString &body)
{
    const Announcement announcement = read(body);
    AppConfig::setMaintance(announcement == Announcement::Maintenance);
    AppConfig::setUpdate(announcement == Announcement::Update);
    return announcement;
}

void openPopup(Announcement announcement)
{
    if (announcement == Announcement::None)
        return;
    // Without a manager the popup is only logged; flags set by apply() stay set.
    ErrorPopUpManager *popups = ErrorPopUpManager::Instance();
    if (!popups) {
        qCWarning(lumoraLog, "http: no popup manager to announce the %s",
                  announcement == Announcement::Maintenance ? "maintenance" : "update");
        return;
    }
    if (announcement == Announcement::Maintenance)
        popups->PopupMaintanceOpen();
    else
        popups->PopupUpdateOpen();
}

} // namespace AnswerCheck
