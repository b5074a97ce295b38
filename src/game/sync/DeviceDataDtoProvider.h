#pragma once

#include "data/records/user/DeviceDataDto.h"
#include "platform/core/Cancellation.h"
#include "platform/core/Task.h"

namespace Tessaro
{
class IAdvertisingIdProvider;
} // namespace Tessaro

namespace Morvik
{

class CAttHandler;
class ILocalTime;

/// The device record that the connect and user-update requests carry.
class CDeviceDataDtoProvider final
{
public:
    CDeviceDataDtoProvider(Tessaro::IAdvertisingIdProvider& advertisingId, CAttHandler& attHandler, ILocalTime& localTime)
        : _advertisingId(advertisingId), _attHandler(attHandler), _localTime(localTime)
    {
    }

    /// Waits, once per frame, until the advertising id has been asked for, then describes the device.
    // PENDING: the language comes from the translation service once it is bound; English until then.
    Platform::CTask<ServerData::CDeviceDataDto> GetDeviceData(Platform::CCancellationToken token);

private:
    Tessaro::IAdvertisingIdProvider& _advertisingId;
    CAttHandler& _attHandler;
    ILocalTime& _localTime;
};

} // namespace Morvik
