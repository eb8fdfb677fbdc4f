#pragma once

#include <QDateTime>
#include <QString>

// A maintenance the server announced ahead of time.
struct Maintance
{
    QDateTime startMaintance; // server time
    QDateTime endMaintance;   // server time; kept, not used
    double timeCountDown = 0; // seconds from the reference time to the start
    QString os;               // "0" this platform, "2" all platforms
};

// An update the server requires from a moment on.
struct UpdateVersion
{
    QDateTime startUpdate;
    QDateTime endUpdate; // never filled
    double timeCountDown = 0;
    QString os;
};
