/*
 * Fetches the number of published notices and turns it into an unread count. GetAllNotice sends
 * the request, totalOf checks and reads the answer, and unread compares it with the total stored
 * in the preferences. This code only reads the stored total, so the count stays the same until
 * something else updates it.
 */
#include "screens/notices/NoticeAPI.h"

#include "net/http/RequestHelper.h"
#include "platform/config/AppConfig.h"
#include "platform/DebugLog.h"
#include "platform/Engine.h"
#include "platform/Preferences.h"
#include "store/identity/Me.h"
#include "store/PrefKeys.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

namespace NoticeAPI {

int unread(int total, std::optional<int> seen)
{
    // With 9 seen, a total of 12 gives 3 and a total of 7 gives -2; with none seen, 12 gives 12.
    return seen ? total - *seen : total;
}

std::optional<int> totalOf(bool isDone, const QString &body)
{
    if (!isDone || AppConfig::isMaintance() || AppConfig::isUpdate())
        return std::nullopt;
    const QJsonDocument doc = QJsonDocument::fromJson(body.toUtf8());
    const QJsonObject answer = doc.object();
    // An answer whose "error" is missing or not a boolean counts as failed, because toBool falls
    // back to true.
    if (!doc.isObject() || answer.value(QLatin1String("error")).toBool(true)) {
        qCWarning(lumoraLog, "notices: REQUEST FAIL");
        return std::nullopt;
    }
    // The total is read as a 32-bit number whether it comes as a number or as its text.
    const QJsonValue value =
        answer.value(QLatin1String("data")).toObject().value(QLatin1String("total_news"));
    bool ok = value.isDouble();
    qint64 total = value.toInteger();
    if (value.isString())
        total = value.toString().toInt(&ok);
    // The range is checked on the 64-bit value, before the cast below could cut it down to a wrong
    // total.
    if (!ok || total < std::numeric_limits<int>::min() || total > std::numeric_limits<int>::max()) {
        qCWarning(lumoraLog, "notices: the answer has no notice total");
        return std::nullopt;
    }
    return int(total);
}

void GetAllNotice(std::function<void(int num, int total)> result)
{
    if (!RequestHelper::HasInstance() || !Me::HasInstance())
        return;
    const Me &me = *Me::Instance();
    const QString url = AppConfig::url(AppConfig::API_TOTAL_NEWS) + QStringLiteral("?uuid=") +
                        QString::fromLatin1(QUrl::toPercentEncoding(me.getUuId())) +
                        QStringLiteral("&group_id=") + QString::number(me.getGroup());
    RequestHelper *requests = RequestHelper::Instance();
    // The body is read from the shared helper inside the callback, when this request has just
    // ended.
    requests->GET_Request(url, [requests, result = std::move(result)](bool isDone) {
        const std::optional<int> total = totalOf(isDone, requests->text);
        if (!total)
            return;
        Preferences &prefs = Engine::instance()->preferences();
        const std::optional<int> seen = prefs.hasKey(PrefKeys::NumNewNotice)
                                            ? std::optional<int>(prefs.getInt(PrefKeys::NumNewNotice))
                                            : std::nullopt;
        result(unread(*total, seen), *total);
    });
}

} // namespace NoticeAPI
