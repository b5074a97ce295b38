#pragma once

#include "engine/build/Platform.h"
#include "engine/locale/LanguageCodes.h"
#include "data/net/WireFormat.h"

#include <cstdint>
#include <string>

namespace ServerData
{

/// The device the game runs on, sent with the connect and user-update requests.
class CDeviceDataDto final
{
public:
    CDeviceDataDto() = default;
    CDeviceDataDto(OrvaneEngine::ELanguageCode languageCode, OrvaneEngine::EPlatform lastKnownPlatform, std::string platformVersion,
                   std::string installerName, std::int64_t timeZoneOffsetInSecs, int memorySize, std::string model,
                   std::string advertisementId, std::string deviceId, int attAuthorizationStatus)
        : _languageCode(languageCode),
          _lastKnownPlatform(lastKnownPlatform),
          _platformVersion(std::move(platformVersion)),
          _installerName(std::move(installerName)),
          _timeZoneOffsetInSecs(timeZoneOffsetInSecs),
          _memorySize(memorySize),
          _model(std::move(model)),
          _advertisementId(std::move(advertisementId)),
          _deviceId(std::move(deviceId)),
          _attAuthorizationStatus(attAuthorizationStatus)
    {
    }

    /// The current language of the game's texts.
    OrvaneEngine::ELanguageCode LanguageCode() const { return _languageCode; }
    OrvaneEngine::EPlatform LastKnownPlatform() const { return _lastKnownPlatform; }
    /// The operating system's name and version.
    const std::string& PlatformVersion() const { return _platformVersion; }
    /// The store or installer that installed the application.
    const std::string& InstallerName() const { return _installerName; }
    /// The base offset of the local time zone from UTC, daylight saving not included.
    std::int64_t TimeZoneOffsetInSecs() const { return _timeZoneOffsetInSecs; }
    /// System memory in megabytes.
    int MemorySize() const { return _memorySize; }
    const std::string& Model() const { return _model; }
    const std::string& AdvertisementId() const { return _advertisementId; }
    const std::string& DeviceId() const { return _deviceId; }
    /// The tracking-consent status as the platform reports it.
    int AttAuthorizationStatus() const { return _attAuthorizationStatus; }

private:
    OrvaneEngine::ELanguageCode _languageCode{};
    OrvaneEngine::EPlatform _lastKnownPlatform{};
    std::string _platformVersion;
    std::string _installerName;
    std::int64_t _timeZoneOffsetInSecs = 0;
    int _memorySize = 0;
    std::string _model;
    std::string _advertisementId;
    std::string _deviceId;
    int _attAuthorizationStatus = 0;

    WIRE_FIELDS_COMPILED_ONCE(CDeviceDataDto, _languageCode, _lastKnownPlatform, _platformVersion, _installerName, _timeZoneOffsetInSecs,
                              _memorySize, _model, _advertisementId, _deviceId, _attAuthorizationStatus)
};

} // namespace ServerData
