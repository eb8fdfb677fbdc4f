#pragma once

#include "platform/devices/LocationService.h"

#include <QGeoPositionInfoSource>
#include <QPointer>

// The device's positioning source through Qt Positioning. Starting asks for updates; the first
// position makes it "running", a source error "failed", and a refused access switches location
// off for the app until the user grants it again.
class PositioningLocationService final : public LocationService
{
    Q_OBJECT
public:
    // Takes the source (the platform's default one, for instance).
    explicit PositioningLocationService(QGeoPositionInfoSource *source, QObject *parent = nullptr);

    bool isEnabledByUser() const override { return !m_refused; }
    void requestPermission() override;
    void start() override;
    void stop() override;
    Fix lastFix() const override { return m_fix; }

private:
    void onPosition(const QGeoPositionInfo &info);
    void onError(QGeoPositionInfoSource::Error error);

    QPointer<QGeoPositionInfoSource> m_source;
    Fix m_fix;
    bool m_refused = false;
    bool m_asked = false;
};
