#pragma once

#include "platform/core/tasks/Cancellation.h"
#include "platform/core/tasks/Task.h"
#include "data/records/user/DeviceDataDto.h"

namespace OrvaneEngine
{
class ITranslation;
} // namespace OrvaneEngine

namespace Tessaro
{
class IAdvertisingIdProvider;
} // namespace Tessaro

namespace Morvik
{

class ITrackingStatus;
class ILocalTime;

/// The device record that the connect and user-update requests carry.
class CDeviceDataDtoProvider final
{
public:
    CDeviceDataDtoProvider(Tessaro::IAdvertisingIdProvider& advertisingId, OrvaneEngine::ITranslation& translation,
                           ITrackingStatus& trackingStatus, ILocalTime& localTime)
        : _advertisingId(advertisingId), _translation(translation), _trackingStatus(trackingStatus), _localTime(localTime)
    {
    }

    /// Waits, once per frame, until the advertising id has been asked for, then describes the device in the language
    /// the game shows now.
    Platform::CTask<ServerData::CDeviceDataDto> GetDeviceData(Platform::CCancellationToken token);
    /// The time zone's standard offset from UTC in whole seconds, daylight saving left out.
    std::int64_t GetTimeZoneOffsetInSecs() const;
    /// The store package that installed the game; a desktop build is installed by none, so it is empty.
    std::string GetInstallerName() const { return {}; }

private:
    Tessaro::IAdvertisingIdProvider& _advertisingId;
    OrvaneEngine::ITranslation& _translation;
    ITrackingStatus& _trackingStatus;
    ILocalTime& _localTime;
};

} // namespace Morvik
