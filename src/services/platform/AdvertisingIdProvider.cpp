#include "services/platform/AdvertisingIdProvider.h"

#include "platform/core/Log.h"
#include "platform/core/tasks/Scheduler.h"
#include "engine/build/Platform.h"

namespace Tessaro
{

void CGoogleInfoProvider::GetGoogleInfo(std::shared_ptr<IGoogleInfo> callback, const SAndroidContext& context)
{
    Platform::CScheduler::Current().Post([callback = std::move(callback), deviceId = context.DeviceId]
                                         { callback->SetInfo(deviceId, std::string(), false); });
}

void CAndroidAdvertisingIdProvider::CGoogleInfo::SetInfo(const std::string& asid, const std::string& aifa, bool trackingEnabled)
{
    AdvertisingId = aifa;
    DeviceId = asid;
    TrackingEnabled = trackingEnabled;
    Done = true;
}

void CAndroidAdvertisingIdProvider::CGoogleInfo::SetError(const std::string& error)
{
    Error = error;
    Done = true;
    Platform::LogError("CGoogleInfo Error: {}", error);
}

CAndroidAdvertisingIdProvider::CAndroidAdvertisingIdProvider(const SAndroidContext& context)
{
    try
    {
        CGoogleInfoProvider::GetGoogleInfo(_googleInfo, context);
    }
    catch (const std::exception& error)
    {
        _googleInfo->SetError(error.what());
    }
}

CGeneralAdvertisingIdProvider::CGeneralAdvertisingIdProvider()
{
    // The engine cannot give an advertising identifier on this platform: the request is answered by that.
    _identifierRequested = true;
}

void CGeneralAdvertisingIdProvider::OnAdvertisingIdReceived(const std::string& advertisingId, bool trackingEnabled,
                                                            const std::string& errorMsg)
{
    _advertisingId = advertisingId;
    _trackingEnabled = trackingEnabled;
    _identifierRequested = true;
    if (!errorMsg.empty())
    {
        Platform::LogError("CAdvertisingIdProvider {}", errorMsg);
    }
}

CAdvertisingIdProvider::CAdvertisingIdProvider(const SAndroidContext& context)
{
    if constexpr (OrvaneEngine::CPlatform::Platform == OrvaneEngine::EPlatform::Android)
    {
        _platformProvider = std::make_unique<CAndroidAdvertisingIdProvider>(context);
    }
    else
    {
        _platformProvider = std::make_unique<CGeneralAdvertisingIdProvider>();
    }
}

} // namespace Tessaro
