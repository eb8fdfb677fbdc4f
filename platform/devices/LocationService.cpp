/*
 * Holds the status shared by the location services and its names as text.
 */
#include "platform/devices/LocationService.h"

QString LocationService::statusName(Status status)
{
    switch (status) {
    case Status::Initializing:
        return QStringLiteral("initializing");
    case Status::Running:
        return QStringLiteral("running");
    case Status::Failed:
        return QStringLiteral("failed");
    case Status::Stopped:
        // Stopped leaves the switch and takes the name below it.
        break;
    }
    return QStringLiteral("stopped");
}

void LocationService::setStatus(Status status)
{
    // Setting the same status again is silent; listeners already see the new one.
    if (status != m_status) {
        m_status = status;
        emit statusChanged();
    }
}
