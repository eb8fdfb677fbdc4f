/*
 * Posts the request for the bundle list and turns the answer into Downloads. A failed transfer and
 * an unreadable answer reach the callback alike, as false with an empty list.
 */
#include "assets/bundles/DownloadAPI.h"

#include "net/http/RequestHelper.h"
#include "platform/config/AppConfig.h"
#include "platform/DebugLog.h"
#include "store/identity/Me.h"

void DownloadAPI::RequestAll(Callback callback)
{
    RequestHelper::Fields fields;
    const Me *me = Me::Instance();
    if (me && !me->getUuId().isEmpty())
        fields.append({QStringLiteral("uuid"), me->getUuId()});
    RequestHelper *http = RequestHelper::Instance();
    // The handler holds the callback and the shared helper but not this object, so it does not
    // depend on the DownloadAPI's lifetime.
    http->POST_Request(AppConfig::url(AppConfig::API_DOWNLOAD), fields,
                       [http, callback = std::move(callback)](bool isDone) {
                           if (!isDone) {
                               callback(false, {});
                               return;
                           }
                           DebugLog::Show(http->text);
                           const std::optional<Downloads> list = Downloads::parse(http->text.toUtf8());
                           if (!list) {
                               qCWarning(lumoraLog, "downloads: the answer holds no list of bundles");
                               callback(false, {});
                               return;
                           }
                           // The list lives only for this call, so the callback must copy what it
                           // keeps.
                           callback(true, *list);
                       });
}
