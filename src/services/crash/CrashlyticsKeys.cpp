/*
 * Turns facts about the installation, the player and the clock into text and hands each one to the
 * crash service as a key and value. It keeps no state of its own, so a key changes only when its
 * setter is called again.
 */
#include "services/crash/CrashlyticsKeys.h"

#include "platform/core/DeviceClock.h"
#include "platform/core/text/EnumNames.h"
#include "platform/core/text/Format.h"
#include "engine/locale/CountryCodes.h"
#include "engine/services/Crashlytics.h"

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
    // The key holds the enumerator's name, not its number.
    _crashlytics.SetCustomKey("Country", Platform::EnumName(country));
}

void CCrashlyticsKeys::SetTimeZone(std::int64_t offsetMs)
{
    // Milliseconds as plain decimal text with the sign kept: two hours gives "7200000", minus five
    // hours "-18000000".
    _crashlytics.SetCustomKey("TimeZone", std::to_string(offsetMs));
}

void CCrashlyticsKeys::SetLanguage(std::string_view language)
{
    _crashlytics.SetCustomKey("Language", language);
}

void CCrashlyticsKeys::SetTime(int lastLoggedTime)
{
    _crashlytics.SetCustomKey("LastLoggedTime", std::to_string(lastLoggedTime));
    // Flooring to whole days leaves the time since midnight as the remainder: 25689 seconds become
    // 7 h, 8 min and 9 s, written "07:08:09".
    const auto now = std::chrono::floor<std::chrono::seconds>(Platform::CDeviceClock::Now());
    const auto day = std::chrono::floor<std::chrono::days>(now);
    const std::chrono::year_month_day date(day);
    const std::chrono::hh_mm_ss time(now - day);
    // Month first, as the crash reports' other platforms write it.
    _crashlytics.SetCustomKey("SystemTime", Platform::Format("{0:D2}/{1:D2}/{2} {3:D2}:{4:D2}:{5:D2}", static_cast<unsigned>(date.month()),
                                                             static_cast<unsigned>(date.day()), static_cast<int>(date.year()),
                                                             time.hours().count(), time.minutes().count(), time.seconds().count()));
}

} // namespace Tessaro
