#pragma once

#include <QObject>
#include <QString>

// The device's position for the weather: the runtime permission, the user's switch for the
// app's location, and a service that is started, comes up and reports a fix.
class LocationService : public QObject
{
    Q_OBJECT
public:
    enum class Status
    {
        Stopped,
        Initializing,
        Running,
        Failed
    };
    Q_ENUM(Status)

    struct Fix
    {
        double latitude = 0;
        double longitude = 0;
    };

    using QObject::QObject;

    // The user has location switched on for the app (and has not refused the permission).
    virtual bool isEnabledByUser() const = 0;
    // Asks the user for the coarse location permission; the answer is not awaited.
    virtual void requestPermission() = 0;
    virtual void start() = 0;
    virtual void stop() = 0;
    Status status() const { return m_status; }
    // The last fix; meaningful once the status has been "running".
    virtual Fix lastFix() const = 0;

    // "initializing", "running", "stopped" or "failed".
    static QString statusName(Status status);

signals:
    void statusChanged();

protected:
    void setStatus(Status status);

private:
    Status m_status = Status::Stopped;
};
