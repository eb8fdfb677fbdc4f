/*
 * Chooses where a page is shown, trying the in-app view first. Only the browser branch opens
 * anything here; for InApp the caller still has to load the address itself.
 */
#include "screens/notices/PageRoute.h"

#include "platform/DebugLog.h"
#include "platform/devices/Browser.h"
#include "platform/Engine.h"
#include "screens/notices/InAppWeb.h"

namespace PageRoute {

Shown route(const QUrl &address)
{
    if (InAppWeb::available())
        return Shown::InApp;
    qCInfo(lumoraLog, "web view: no in-app web view here; opening %s in the browser",
           qPrintable(address.toDisplayString()));
    if (Engine::instance()->browser().openUrl(address))
        return Shown::InBrowser;
    qCWarning(lumoraLog, "web view: no browser opened %s", qPrintable(address.toDisplayString()));
    return Shown::Nowhere;
}

} // namespace PageRoute
