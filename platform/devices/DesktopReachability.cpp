/*
 * Maps the state of Qt's network information to the app's kinds of connection. The constructor
 * loads a backend and forwards its changes as changed(); current() asks the backend afresh on each
 * call and keeps no state of its own.
 */
#include "platform/devices/DesktopReachability.h"

#include <QNetworkInformation>

DesktopReachability::DesktopReachability(QObject *parent) : Reachability(parent)
{
    m_hasBackend = QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability);
    if (QNetworkInformation *info = m_hasBackend ? QNetworkInformation::instance() : nullptr) {
        connect(info, &QNetworkInformation::reachabilityChanged, this, &Reachability::changed);
        connect(info, &QNetworkInformation::transportMediumChanged, this, &Reachability::changed);
    }
}

Reachability::Kind DesktopReachability::current() const
{
    // The instance is null when no backend is loaded, so it is tested before use.
    if (!m_hasBackend || !QNetworkInformation::instance())
        return Kind::ViaLocalAreaNetwork;
    switch (QNetworkInformation::instance()->reachability()) {
    case QNetworkInformation::Reachability::Disconnected:
        return Kind::NotReachable;
    // Only a definite Disconnected counts as unreachable. Local with an Ethernet medium, or
    // Unknown with an unknown one, both end as ViaLocalAreaNetwork.
    case QNetworkInformation::Reachability::Online:
    case QNetworkInformation::Reachability::Site:
    case QNetworkInformation::Reachability::Local:
    case QNetworkInformation::Reachability::Unknown:
        break;
    }
    return QNetworkInformation::instance()->transportMedium() ==
                   QNetworkInformation::TransportMedium::Cellular
               ? Kind::ViaCarrierDataNetwork
               : Kind::ViaLocalAreaNetwork;
}
