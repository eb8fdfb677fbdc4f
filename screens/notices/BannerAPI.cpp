/*
 * Requests the banners for the current user and passes on only an answer that can be read.
 * GetAllBanner sends the request and puts the finished body through dataOf. A rejected answer
 * never reaches the callback, so a caller must not wait for it.
 */
#include "screens/notices/BannerAPI.h"

#include "net/http/RequestHelper.h"
#include "platform/config/AppConfig.h"
#include "platform/DebugLog.h"
#include "store/identity/Me.h"

#include <QJsonDocument>
#include <QUrl>

namespace BannerAPI {

std::optional<QJsonObject> dataOf(bool isDone, const QString &body)
{
    if (!isDone || AppConfig::isMaintance() || AppConfig::isUpdate())
        return std::nullopt;
    const QJsonDocument doc = QJsonDocument::fromJson(body.toUtf8());
    const QJsonObject answer = doc.object();
    // A missing or non-boolean error member counts as an error, because toBool falls back to true.
    if (!doc.isObject() || answer.value(QLatin1String("error")).toBool(true)) {
        qCWarning(lumoraLog, "banners: REQUEST FAIL");
        return std::nullopt;
    }
    return answer.value(QLatin1String("data")).toObject();
}

void GetAllBanner(std::function<void(const QJsonObject &data, const QString &text)> result)
{
    if (!RequestHelper::HasInstance() || !Me::HasInstance())
        return;
    // Percent-encoded so that a character such as & in the id cannot split the query.
    const QString url = AppConfig::url(AppConfig::API_TOTAL_BANNER) + QStringLiteral("?uuid=") +
                        QString::fromLatin1(QUrl::toPercentEncoding(Me::Instance()->getUuId()));
    RequestHelper *requests = RequestHelper::Instance();
    requests->GET_Request(url, [requests, result = std::move(result)](bool isDone) {
        const QString text = requests->text;
        if (const std::optional<QJsonObject> data = dataOf(isDone, text))
            result(*data, text);
    });
}

} // namespace BannerAPI
