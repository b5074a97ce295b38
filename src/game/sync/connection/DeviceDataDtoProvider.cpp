/*
 * Builds the device record for the connect request from the operating system and the game's own
 * providers, once the advertising identifier has been requested. Values the system does not supply
 * are replaced by fixed defaults or 0.
 */
#include "game/sync/connection/DeviceDataDtoProvider.h"

#include "engine/events/WaitForSignal.h"
#include "engine/translation/ITranslation.h"
#include "services/platform/AdvertisingIdProvider.h"
#include "game/clock/LocalTime.h"
#include "game/sync/connection/ITrackingStatus.h"

#include <string>
#include <sys/utsname.h>
#include <unistd.h>

namespace Morvik
{

Platform::CTask<ServerData::CDeviceDataDto> CDeviceDataDtoProvider::GetDeviceData(Platform::CCancellationToken token)
{
    // Without the identifier's answer the record would go out without it, and the server would keep that.
    co_await OrvaneEngine::Detail::PollUntil([this] { return _advertisingId.IdentifierRequested(); }, token);
    utsname system{};
    std::string platformVersion = "Linux";
    std::string model = "Desktop";
    // A result of 0 means success; a sysname of "Linux" with release "6.1.0" then gives "Linux
    // 6.1.0". On failure the defaults above remain.
    if (::uname(&system) == 0)
    {
        platformVersion = std::string(system.sysname) + " " + system.release;
        model = system.machine;
    }
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    // sysconf returns -1 for a value it cannot give, which leads to 0 here. The product is formed
    // in 64 bits before it is narrowed: 4194304 pages of 4096 bytes are 17179869184 bytes, or
    // 16384 MB.
    const int memoryMb = pages > 0 && pageSize > 0 ? static_cast<int>(static_cast<long long>(pages) * pageSize / (1024 * 1024)) : 0;
    co_return ServerData::CDeviceDataDto(_translation.CurrentLanguage(), OrvaneEngine::EPlatform::Standalone, platformVersion,
                                         GetInstallerName(), GetTimeZoneOffsetInSecs(), memoryMb, model, _advertisingId.AdvertisingId(),
                                         _advertisingId.DeviceId(), static_cast<int>(_trackingStatus.Status()));
}

std::int64_t CDeviceDataDtoProvider::GetTimeZoneOffsetInSecs() const
{
    // Whole seconds with the sign kept: 7200000 ms gives 7200, and -3600000 ms gives -3600.
    return _localTime.TimeZoneOffsetInMs() / 1000;
}

} // namespace Morvik
