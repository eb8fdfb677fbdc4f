#pragma once

#include "platform/devices/Reachability.h"

// Asks Qt's network information backend; a machine without one counts as on a local network.
class DesktopReachability final : public Reachability
{
    Q_OBJECT
public:
    explicit DesktopReachability(QObject *parent = nullptr);
    Kind current() const override;

private:
    bool m_hasBackend = false;
};
