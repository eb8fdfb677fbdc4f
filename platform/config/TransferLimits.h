#pragma once

#include <QJsonObject>
#include <QtGlobal>

// How much one answer may bring and how long it may take. Past either the request is cut and
// takes its failure path, so a huge, endless or trickling answer costs bounded memory and time.
struct TransferLimit
{
    qint64 maxBytes = 0;
    // The whole transfer, from the request to the last byte.
    double deadlineSeconds = 0;
};

// The limits of every kind of request, a setting of the configuration ("TRANSFER_LIMITS").
struct TransferLimits
{
    // JSON answers of the API: status, registration, catalogue, weather, notices, form posts.
    TransferLimit api{4 * 1024 * 1024, 30};
    TransferLimit picture{4 * 1024 * 1024, 60};
    TransferLimit sound{16 * 1024 * 1024, 60};
    // One asset bundle of the download cache.
    TransferLimit bundle{32 * 1024 * 1024, 120};
    // A transfer that moves no byte for this long is cut at once.
    double stallSeconds = 15;
    // Downloads wait in a queue; this many run at once.
    int downloadsInFlight = 4;

    // Takes the members the object names ("API_BYTES", "API_SECONDS", "PICTURE_BYTES", ...,
    // "STALL_SECONDS", "DOWNLOADS_IN_FLIGHT"); a value that is not a number from one byte, one
    // millisecond or one download up to a sound ceiling keeps its default, with a log line.
    void read(const QJsonObject &object);
};
