/*
 * Checks the price and refill rules of the two shortage menus through their static functions,
 * without a scene, and then the energy menu's behaviour when its objects vanish while it is still
 * opening.
 */
#include "data/values/ConsumableValueEntity.h"
#include "data/values/EAdPlacement.h"
#include "data/values/EValueEntity.h"
#include "game/ui/popups/NotEnoughCurrencyMenu.h"
#include "game/ui/popups/NotEnoughEnergyMenu.h"
#include "support/game/GameUiTest.h"

#include <gtest/gtest.h>

#include <limits>

namespace ShortageMenusTests
{

using Morvik::CNotEnoughCurrencyMenu;
using Morvik::CNotEnoughEnergyMenu;
using ServerData::EValueEntity;

// The order of rounding matters: the gold share is rounded up first, then divided and truncated.
// 301 gives 21, then 10.5, then 10; dividing first would give 301 / 30, rounded up to 11. Infinite
// and NaN quotients must be caught before the cast, since converting them to int is undefined.
TEST(CNotEnoughCurrencyMenuTest, TheMissingCashCostsItsGoldShareAtTheChapterMultiplierAndNeverLessThanOne)
{
    struct SCase
    {
        int Missing;
        float Multiplier;
        int Expected;
    };
    const SCase cases[] = {
        {100, 1.0f, 7}, // ceil(100 / 15)
        {10, 1.0f, 1},  // ceil(10 / 15)
        {15, 1.0f, 1},
        {16, 1.0f, 2},
        {300, 2.0f, 10}, // 20 gold halved
        {301, 2.0f, 10}, // 21 / 2 = 10.5, truncated
        {100, 8.0f, 1},  // 7 / 8 truncates to 0, and the price is at least 1
        {100, 0.0f, 1},  // an infinite quotient costs 1
        {100, std::numeric_limits<float>::quiet_NaN(), 1},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(CNotEnoughCurrencyMenu::HardPriceOf(c.Missing, c.Multiplier), c.Expected) << c.Missing << " at " << c.Multiplier;
    }
}

TEST(CNotEnoughEnergyMenuTest, TheSmallRefillIsOneEnergyForAnAdvertAndTheHugeOneTwentyForAHundredGold)
{
    EXPECT_EQ(CNotEnoughEnergyMenu::SmallRefillCost()->Id(), EValueEntity::Advertisement);
    EXPECT_EQ(CNotEnoughEnergyMenu::SmallRefillReward()->Id(), EValueEntity::Energy);
    EXPECT_EQ(CNotEnoughEnergyMenu::SmallRefillReward()->Count(), 1);
    // The count is read through the consumable type, so the cast also checks which kind of value
    // the cost is; another kind gives null and stops the test.
    const auto* huge = dynamic_cast<const ServerData::CConsumableValueEntity*>(CNotEnoughEnergyMenu::HugeRefillCost().get());
    ASSERT_NE(huge, nullptr);
    EXPECT_EQ(huge->Id(), EValueEntity::HardCurrency);
    EXPECT_EQ(huge->Count(), 100);
    EXPECT_EQ(CNotEnoughEnergyMenu::HugeRefillReward()->Count(), 20);
}

class CNotEnoughEnergySceneTest : public GameUiTests::CGameUiTest
{
protected:
    CNotEnoughEnergySceneTest() { LoadMenuScene({{Morvik::EMenuId::NotEnoughEnergy, "popups/not_enough_energy_menu"}}); }
};

TEST_F(CNotEnoughEnergySceneTest, TheMenuGoneDuringItsShowEndsTheShowQuietly)
{
    // As when the main menu's scene goes with the pop-up still rising: its table goes before the menu's show ends.
    Player.Bus.Send(Morvik::COpenMenuSignal(Morvik::EMenuId::NotEnoughEnergy));
    Frame();
    Platform::CObject* root = &Find<CNotEnoughEnergyMenu>().Object();
    // Climbs to the topmost ancestor, so that Destroy takes the whole tree around the menu and not
    // just the menu.
    while (root->Parent())
    {
        root = root->Parent();
    }
    root->Destroy();
    // The unfinished show gets its next turn in this frame, with its objects gone, and must end
    // without logging an error.
    Frame();
    EXPECT_EQ(Errors.Lines(), std::vector<std::string>{});
}

} // namespace ShortageMenusTests
