/*
 * Checks that RegionOfLocale() takes the two-letter territory out of a locale name, in capitals,
 * and gives an empty string where there is none.
 */
#include "game/sync/PurchasingInstall.h"

#include <gtest/gtest.h>

namespace PurchasingInstallTests
{

// The store prices by the device's region, which a desktop names in its locale.
TEST(DeviceRegionTest, TheRegionIsTheLocalesTerritory)
{
    struct SCase
    {
        const char* Locale;
        const char* Region;
    };
    // "zh_Hans_CN" has to pass over the script to reach CN, an encoding or modifier after the
    // territory is dropped, and "en_1.UTF-8" has a second part that is no territory.
    for (const auto& c : std::vector<SCase>{{"de_DE.UTF-8", "DE"},
                                            {"pt_BR", "BR"},
                                            {"en-gb", "GB"},
                                            {"sr_RS@latin", "RS"},
                                            {"C.UTF-8", ""},
                                            {"POSIX", ""},
                                            {"en", ""},
                                            {"zh_Hans_CN", "CN"},
                                            {"en_1.UTF-8", ""},
                                            {"", ""}})
    {
        EXPECT_EQ(Morvik::RegionOfLocale(c.Locale), c.Region) << c.Locale;
    }
}

} // namespace PurchasingInstallTests
