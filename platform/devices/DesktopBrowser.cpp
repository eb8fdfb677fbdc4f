#include "platform/devices/DesktopBrowser.h"

#include <QDebug>
#include <QDesktopServices>

bool DesktopBrowser::openUrl(const QUrl &url)
{
    // Only web addresses leave the app; anything else could start a local program.
    if (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http")) {
        qWarning("browser: refusing to open %s", qPrintable(url.toDisplayString()));
        return false;
    }
    return QDesktopServices::openUrl(url);
}
