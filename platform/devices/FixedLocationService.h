#pragma once

#include "platform/devices/LocationService.h"

#include <optional>

// A fixed point from the configuration, for a device without a positioning source: it comes up
// at once with the same fix every time.
class FixedLocationService final : public LocationService
{
    Q_OBJECT
public:
    explicit FixedLocationService(Fix point, QObject *parent = nullptr);

    // Tokyo Station, where no point is configured.
    static constexpr Fix kTokyo{35.6812, 139.7671};
    // "lat,lon" in degrees; nothing when the text is not two numbers in range.
    static std::optional<Fix> parse(const QString &text);

    bool isEnabledByUser() const override { return true; }
    void requestPermission() override {}
    void start() override;
    void stop() override;
    Fix lastFix() const override { return m_point; }

private:
    Fix m_point;
};
