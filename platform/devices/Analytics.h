#pragma once

#include <QString>
#include <QVariantMap>

// The device's usage analytics: one named event with its parameters, handed on at once; what
// the service collects, batches and delivers is its own.
class Analytics
{
public:
    virtual ~Analytics() = default;
    virtual void logEvent(const QString &name, const QVariantMap &parameters) = 0;
    // While off, the service drops what it is handed.
    virtual void setCollectionEnabled(bool enabled) = 0;
};
