#include "services/crash/CrashlyticsKeys.h"

#include "platform/core/DeviceClock.h"
#include "platform/core/text/EnumNames.h"
#include "engine/locale/CountryCodes.h"
#include "engine/services/Crashlytics.h"

#include <fmt/chrono.h>

#include <chrono>
#include <string>

namespace Tessaro
{

void CCrashlyticsKeys::SetDeviceInfo()
{
    // A desktop build is started from its folder: the install mode of a build that no store delivered.
    _crashlytics.SetCustomKey("InstallMode", "DeveloperBuild");
    _crashlytics.SetCustomKey("InstallerName", "");
}

void CCrashlyticsKeys::SetCountry(OrvaneEngine::ECountryCode country)
{
    _crashlytics.SetCustomKey("Country", Platform::EnumName(country));
}

void CCrashlyticsKeys::SetTimeZone(std::int64_t offsetMs)
{
    _crashlytics.SetCustomKey("TimeZone", std::to_string(offsetMs));
}

void CCrashlyticsKeys::SetLanguage(std::string_view language)
{
    _crashlytics.SetCustomKey("Language", language);
}

void CCrashlyticsKeys::SetTime(int lastLoggedTime)
{
    _crashlytics.SetCustomKey("LastLoggedTime", std::to_string(lastLoggedTime));
    const auto now = std::chrono::floor<std::chrono::seconds>(Platform::CDeviceClock::Now());
    _crashlytics.SetCustomKey("SystemTime", fmt::format("{:%m/%d/%Y %H:%M:%S}", now));
}

} // namespace Tessaro
