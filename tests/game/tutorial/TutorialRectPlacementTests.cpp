#include "platform/core/text/EnumNames.h"
#include "platform/device/Files.h"
#include "game/messages/tutorial/ITutorialRectsProvider.h"
#include "support/ContentFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <string>

using namespace Morvik;
using Platform::EnumName;

namespace
{

/// Every rect type that some layout places a control under.
std::set<std::string> PlacedRects()
{
    std::set<std::string> placed;
    const std::regex rectType(R"(rectType:\s*([A-Za-z0-9]+))");
    const auto layouts = std::filesystem::path(TestSupport::ContentFolder()) / "layouts";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(layouts))
    {
        if (entry.path().extension() != ".yaml")
        {
            continue;
        }
        const std::string content = Platform::ReadFile(entry.path()).value();
        for (std::sregex_iterator match(content.begin(), content.end(), rectType), end; match != end; ++match)
        {
            placed.insert((*match)[1].str());
        }
    }
    return placed;
}

} // namespace

// A tutorial that asks for a rect no screen registers shows no hand and waits on, holding back every later tutorial.
TEST(CTutorialRectPlacementTest, EveryControlTheShippedTutorialsPointAtIsPlacedOnAScreen)
{
    const ETutorialRect pointedAt[] = {
        // The main menu's play tutorial and the map's arrow.
        ETutorialRect::MainMenuPlayButton,
        // The weapon upgrade tutorial and the requirement go-tos.
        ETutorialRect::MapTabButton,
        ETutorialRect::ArmoryTabButton,
        ETutorialRect::ArmoryUpgradeWeaponPartButton,
        ETutorialRect::UpgradeWeaponArmoryButton,
        ETutorialRect::DialogMenuPlayMissionButton,
        ETutorialRect::DialogMenuUpgradeWeaponButton,
        ETutorialRect::DialogMenuWeaponReadyTable,
        ETutorialRect::DialogMenuWeaponUpgradeNeededTable,
        ETutorialRect::EquipWeaponButtonInArmoury,
        ETutorialRect::PurchaseWeaponButtonInArmoury,
        // The defend mission's tutorial.
        ETutorialRect::NotEnoughCurrenciesMenuMissionButton,
        ETutorialRect::DefenceMapMarker,
        // What the first mission's touch lock lets through.
        ETutorialRect::GamePlayReloadButton,
        ETutorialRect::GamePlayScopeZoomButton,
    };
    const auto placed = PlacedRects();
    for (ETutorialRect rect : pointedAt)
    {
        EXPECT_TRUE(placed.contains(std::string(EnumName(rect)))) << EnumName(rect) << " is placed on no layout";
    }
}
