#pragma once

// Registers this device with the account service at every start; the account service, on a
// higher floor, implements it and the composition root hands it to Me.
class DeviceRegistration
{
public:
    virtual ~DeviceRegistration() = default;
    virtual void Registeruser() = 0;
};
