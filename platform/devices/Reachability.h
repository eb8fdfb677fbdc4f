#pragma once

#include <QObject>

// Whether the device has a network connection, and of which kind.
class Reachability : public QObject
{
    Q_OBJECT
public:
    enum class Kind
    {
        NotReachable,
        ViaCarrierDataNetwork,
        ViaLocalAreaNetwork
    };
    Q_ENUM(Kind)

    using QObject::QObject;
    virtual Kind current() const = 0;
    bool isReachable() const { return current() != Kind::NotReachable; }

signals:
    // current() may have changed.
    void changed();
};
