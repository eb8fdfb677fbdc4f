#include "platform/devices/PositioningLocationService.h"

#include <QDebug>
#include <QGeoCoordinate>

PositioningLocationService::PositioningLocationService(QGeoPositionInfoSource *source, QObject *parent)
    : LocationService(parent), m_source(source)
{
    if (!m_source)
        return;
    m_source->setParent(this);
    // The weather needs a town, not a street.
    m_source->setPreferredPositioningMethods(QGeoPositionInfoSource::NonSatellitePositioningMethods);
    connect(m_source, &QGeoPositionInfoSource::positionUpdated, this,
            &PositioningLocationService::onPosition);
    connect(m_source, &QGeoPositionInfoSource::errorOccurred, this, &PositioningLocationService::onError);
}

void PositioningLocationService::requestPermission()
{
    // Where the platform guards positions by a permission, the first request for one asks the
    // user (once a run); the answer comes back as a position or an access error.
    if (m_source && !m_asked) {
        m_asked = true;
        m_source->requestUpdate();
    }
}

void PositioningLocationService::start()
{
    if (!m_source) {
        setStatus(Status::Failed);
        return;
    }
    setStatus(Status::Initializing);
    m_source->startUpdates();
}

void PositioningLocationService::stop()
{
    if (m_source)
        m_source->stopUpdates();
    setStatus(Status::Stopped);
}

void PositioningLocationService::onPosition(const QGeoPositionInfo &info)
{
    const QGeoCoordinate at = info.coordinate();
    if (!at.isValid())
        return;
    m_refused = false;
    m_fix = Fix{at.latitude(), at.longitude()};
    if (status() == Status::Initializing)
        setStatus(Status::Running);
}

void PositioningLocationService::onError(QGeoPositionInfoSource::Error error)
{
    qWarning("location: the positioning source reports error %d", int(error));
    if (error == QGeoPositionInfoSource::AccessError)
        m_refused = true;
    if (error == QGeoPositionInfoSource::UpdateTimeoutError && status() == Status::Running)
        return;
    if (status() != Status::Stopped)
        setStatus(Status::Failed);
}
