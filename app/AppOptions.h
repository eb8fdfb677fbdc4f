#pragma once

#include "ServerConfig.h"

#include <QMarginsF>
#include <QString>
#include <QStringList>

// What the command line says: the data folder, the configuration file and the debug switch.
struct AppOptions
{
    QString dataDir;        // --data-dir DIR; the platform's app data location by default
    ServerConfig servers;   // --config FILE
    bool debug = false;     // --debug
    QMarginsF safeInset;    // --safe-area-inset T,R,B,L (pixels), standing in for a notch
    bool valid = true;
    QString error;

    static AppOptions parse(const QStringList &arguments);
};
