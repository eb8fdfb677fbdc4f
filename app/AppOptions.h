#pragma once

#include "platform/config/ServerConfig.h"

#include <QMarginsF>
#include <QSize>
#include <QString>
#include <QStringList>

// What the command line says: the data folder, the configuration file and the debug switch.
struct AppOptions
{
    QString dataDir;      // --data-dir DIR; the platform's app data location by default
    ServerConfig servers; // --config FILE
    bool debug = false;   // --debug
    QMarginsF safeInset;  // --safe-area-inset T,R,B,L (pixels), standing in for a notch
    QSize windowSize;     // --window-size WxH, standing in for a phone's screen; the window's own when empty
    bool valid = true;
    QString error;

    static AppOptions parse(const QStringList &arguments);
};
