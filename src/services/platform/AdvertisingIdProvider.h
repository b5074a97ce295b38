#pragma once

#include <string>

namespace Tessaro
{

/// The platform's advertising identifier and the device's id, as the server's device record carries them.
class IAdvertisingIdProvider
{
public:
    virtual ~IAdvertisingIdProvider() = default;

    /// The request has been answered (with data or an error) or cannot be made.
    virtual bool IdentifierRequested() const = 0;
    /// Empty when the platform gives none.
    virtual const std::string& AdvertisingId() const = 0;
    virtual const std::string& DeviceId() const = 0;
    virtual bool TrackingEnabled() const = 0;
};

/// The desktop's provider: a desktop has no advertising identifier, so the request cannot be made and counts as
/// answered at once, with no id; the device id is the one the sign-in keeps.
class CGeneralAdvertisingIdProvider final : public IAdvertisingIdProvider
{
public:
    explicit CGeneralAdvertisingIdProvider(std::string deviceId) : _deviceId(std::move(deviceId)) {}

    bool IdentifierRequested() const override { return true; }
    const std::string& AdvertisingId() const override { return _advertisingId; }
    const std::string& DeviceId() const override { return _deviceId; }
    bool TrackingEnabled() const override { return false; }

private:
    std::string _advertisingId;
    std::string _deviceId;
};

} // namespace Tessaro
