/*
 * Turns a page name from the settings list into a configured address and shows that page.
 * OpenPage() looks the address up, refreshes the kept user details for the contact pages, and acts
 * on the place PageRoute names. OpenBackup() takes no address and loads a scene on top instead.
 */
#include "screens/settings/OtherSettingController.h"

#include "platform/config/AppConfig.h"
#include "platform/DebugLog.h"
#include "platform/devices/AppInfo.h"
#include "platform/Engine.h"
#include "platform/Scenes.h"
#include "screens/notices/PageRoute.h"
#include "screens/notices/SampleWebView.h"
#include "screens/settings/HeaderWebView.h"
#include "screens/settings/UserSettingFrameController.h"

#include <QHash>

QString OtherSettingController::versionText() const
{
    return QStringLiteral("Ver ") + Engine::instance()->appInfo().version();
}

QString OtherSettingController::pageAddress(const QString &page)
{
    const ServerConfig &servers = AppConfig::servers();
    const QHash<QString, QString> addresses = {
        {QStringLiteral("contact"), servers.URL_CONTACT},
        {QStringLiteral("contactbag"), servers.URL_CONTACT_BAG},
        {QStringLiteral("help"), servers.URL_HELP},
        {QStringLiteral("privacy_policy"), servers.URL_PRIVACY},
        {QStringLiteral("terms_of_use"), servers.URL_TERMS},
    };
    // An unknown name yields an empty string, which OpenPage() treats as no page; an address
    // configured as empty ends the same way.
    return addresses.value(page);
}

void OtherSettingController::OpenPage(const QString &page)
{
    const QString address = pageAddress(page);
    // The frame is checked up front because two of the three outcomes below are calls on it.
    if (address.isEmpty() || !m_frame) {
        qCWarning(lumoraLog, "settings: no page called %s", qPrintable(page));
        return;
    }
    // The contact pages learn who writes; every page after them in this run is told too.
    if (page.startsWith(QLatin1String("contact")))
        HeaderWebView::keep();
    // The user details are already kept by now, so they are in place before a contact page is
    // shown.
    switch (PageRoute::route(SampleWebView::loadable(address))) {
    case PageRoute::Shown::InApp:
        m_frame->ListToWebview(address);
        break;
    case PageRoute::Shown::InBrowser:
        // The frame is not called, so the settings stay on the list.
        break;
    case PageRoute::Shown::Nowhere:
        m_frame->NoPagePopUpOpen();
        break;
    }
}

void OtherSettingController::OpenBackup()
{
    Engine::instance()->scenes().loadAdditive(QStringLiteral("DataBackup"));
}
