#pragma once

#include <memory>
#include <string>

namespace Tessaro
{

/// The platform's advertising identifier and the device's id, as the server's device record carries them.
class IAdvertisingIdProvider
{
public:
    virtual ~IAdvertisingIdProvider() = default;

    /// Empty until known, and when the platform gives none.
    virtual const std::string& AdvertisingId() const = 0;
    /// Empty until known, and always outside Android.
    virtual const std::string& DeviceId() const = 0;
    virtual bool TrackingEnabled() const = 0;
    /// The request has been answered (with data or an error) or cannot be made.
    virtual bool IdentifierRequested() const = 0;
};

/// What the device's tools are given to find its ids: the application as this machine has it, whose id for this
/// install is the one the sign-in keeps.
struct SAndroidContext
{
    std::string DeviceId;
};

/// The callback through which the device's tools answer a request for the ids, exactly once.
class IGoogleInfo
{
public:
    virtual ~IGoogleInfo() = default;
    virtual void SetInfo(const std::string& asid, const std::string& aifa, bool trackingEnabled) = 0;
    virtual void SetError(const std::string& error) = 0;
};

/// The device's tools as this machine has them: they answer on the next frame with the install's id, and no
/// advertising id, since a desktop has none and allows no tracking.
class CGoogleInfoProvider final
{
public:
    static void GetGoogleInfo(std::shared_ptr<IGoogleInfo> callback, const SAndroidContext& context);
};

/// Android's reader: asks the device's tools and waits for their answer.
class CAndroidAdvertisingIdProvider final : public IAdvertisingIdProvider
{
public:
    /// The tools' answer, kept apart since it may come after the reader is gone.
    class CGoogleInfo final : public IGoogleInfo
    {
    public:
        void SetInfo(const std::string& asid, const std::string& aifa, bool trackingEnabled) override;
        void SetError(const std::string& error) override;

        std::string AdvertisingId;
        std::string DeviceId;
        bool TrackingEnabled = false;
        std::string Error;
        bool Done = false;
    };

    explicit CAndroidAdvertisingIdProvider(const SAndroidContext& context);

    const std::string& AdvertisingId() const override { return _googleInfo->AdvertisingId; }
    const std::string& DeviceId() const override { return _googleInfo->DeviceId; }
    bool TrackingEnabled() const override { return _googleInfo->TrackingEnabled; }
    bool IdentifierRequested() const override { return _googleInfo->Done; }

private:
    std::shared_ptr<CGoogleInfo> _googleInfo = std::make_shared<CGoogleInfo>();
};

/// Every other platform's reader: the engine has no advertising identifier to give here, so the request counts as
/// answered at once, with no ids.
class CGeneralAdvertisingIdProvider final : public IAdvertisingIdProvider
{
public:
    CGeneralAdvertisingIdProvider();

    void OnAdvertisingIdReceived(const std::string& advertisingId, bool trackingEnabled, const std::string& errorMsg);

    const std::string& AdvertisingId() const override { return _advertisingId; }
    const std::string& DeviceId() const override { return _deviceId; }
    bool TrackingEnabled() const override { return _trackingEnabled; }
    bool IdentifierRequested() const override { return _identifierRequested; }

private:
    std::string _advertisingId;
    const std::string _deviceId;
    bool _trackingEnabled = false;
    bool _identifierRequested = false;
};

/// The game's one provider: it picks the platform's reader when it is made and answers through it.
class CAdvertisingIdProvider final : public IAdvertisingIdProvider
{
public:
    explicit CAdvertisingIdProvider(const SAndroidContext& context);

    const std::string& AdvertisingId() const override { return _platformProvider->AdvertisingId(); }
    const std::string& DeviceId() const override { return _platformProvider->DeviceId(); }
    bool TrackingEnabled() const override { return _platformProvider->TrackingEnabled(); }
    bool IdentifierRequested() const override { return _platformProvider->IdentifierRequested(); }

private:
    std::unique_ptr<IAdvertisingIdProvider> _platformProvider;
};

} // namespace Tessaro
