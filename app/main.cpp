/*
 * Starts the application: names it for Qt, reads the options, starts the launcher and runs the
 * event loop. The exit code is 2 for bad options and 1 when the launcher does not start.
 */
#include "app/AppLauncher.h"
#include "platform/SystemClock.h"

#include <cstdio>
#include <QGuiApplication>
#include <QQuickStyle>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QGuiApplication::setOrganizationName(QStringLiteral("Lumora"));
    QGuiApplication::setApplicationName(QStringLiteral("Lumora"));
    QGuiApplication::setApplicationVersion(QStringLiteral(LUMORA_VERSION));
    // Qt Quick Controls needs its style chosen before any QML that imports it is loaded.
    QQuickStyle::setStyle(QStringLiteral("Basic"));

    const AppOptions options = AppOptions::parse(QGuiApplication::arguments());
    if (!options.valid) {
        std::fprintf(stderr, "lumora: %s\n", qPrintable(options.error));
        return 2;
    }
    AppLauncher launcher(options, std::make_unique<SystemClock>(), AppLauncher::desktopDevices(options));
    if (!launcher.start())
        return 1;
    return QGuiApplication::exec();
}
