/*
 * Reports a configured point as the device's position; starting and stopping only change the
 * status, with no Initializing in between.
 */
#include "platform/devices/FixedLocationService.h"

#include <QStringList>

FixedLocationService::FixedLocationService(Fix point, QObject *parent)
    : LocationService(parent), m_point(point)
{
}

std::optional<LocationService::Fix> FixedLocationService::parse(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char(','));
    // "35.6812, 139.7671" gives two parts, and the space is trimmed; decimal commas as in
    // "35,68,139,76" give four and are refused.
    if (parts.size() != 2)
        return std::nullopt;
    bool latOk = false;
    bool lonOk = false;
    const double lat = parts.at(0).trimmed().toDouble(&latOk);
    const double lon = parts.at(1).trimmed().toDouble(&lonOk);
    if (!latOk || !lonOk || lat < -90 || lat > 90 || lon < -180 || lon > 180)
        return std::nullopt;
    return Fix{lat, lon};
}

void FixedLocationService::start()
{
    setStatus(Status::Running);
}

void FixedLocationService::stop()
{
    setStatus(Status::Stopped);
}
