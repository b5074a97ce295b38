#pragma once

#include <cstdint>
#include <string_view>

namespace OrvaneEngine
{
class ICrashlytics;
enum class ECountryCode : std::int32_t;
} // namespace OrvaneEngine

namespace Tessaro
{

/// The custom keys that every crash report carries: how the game was installed, the player's country, time zone and
/// language.
class CCrashlyticsKeys final
{
public:
    explicit CCrashlyticsKeys(OrvaneEngine::ICrashlytics& crashlytics) : _crashlytics(crashlytics) {}

    /// "InstallMode" and "InstallerName": a build run from its folder, with no store package behind it.
    void SetDeviceInfo();
    void SetCountry(OrvaneEngine::ECountryCode country);
    void SetTimeZone(std::int64_t offsetMs);
    void SetLanguage(std::string_view language);
    /// "LastLoggedTime" and "SystemTime", the current UTC time as month/day/year hours:minutes:seconds.
    void SetTime(int lastLoggedTime);

private:
    OrvaneEngine::ICrashlytics& _crashlytics;
};

} // namespace Tessaro
