#include "data/values/ConsumableValueEntity.h"
#include "game/config/remote/RemoteConfigKeys.h"
#include "game/player/campaign/NewGamePlusProvider.h"
#include "game/player/globals/UserGlobalVariables.h"
#include "game/player/inflation/SoftCurrencyInflationHandler.h"
#include "support/game/PlayerWorld.h"

#include <gtest/gtest.h>

#include <limits>

using namespace Morvik;
using namespace ServerData;
using MorvikTest::CPlayerWorld;

namespace
{

int Scaled(const CSoftCurrencyInflationHandler& inflation, int count, int chapterTier)
{
    const auto scaled = inflation.GetModifiedReward(CConsumableValueEntity::SoftCurrency(count), chapterTier);
    return static_cast<const CConsumableValueEntity&>(*scaled).Count();
}

} // namespace

TEST(SoftCurrencyInflation, ScalesSoftCurrencyByTheChaptersDisplayTier)
{
    CPlayerWorld world;
    world.Start();
    const auto& inflation = world.Get<CSoftCurrencyInflationHandler>();

    // Variant 0 of the economy: tier 3 is worth seven times the first chapter's amounts.
    EXPECT_EQ(Scaled(inflation, 100, 3), 700);
    EXPECT_FLOAT_EQ(inflation.GetChapterMultiplayer(1), 1.0f);
    // A new player's current chapter is the first: a new entity with the same count.
    const auto reward = CConsumableValueEntity::SoftCurrency(40);
    const auto same = inflation.GetModifiedReward(reward);
    EXPECT_NE(same, reward);
    EXPECT_EQ(static_cast<const CConsumableValueEntity&>(*same).Count(), 40);

    // Other entities come back as the same object, and a list keeps its length.
    const std::shared_ptr<IValueEntity> hard = CConsumableValueEntity::HardCurrency(100);
    EXPECT_EQ(inflation.GetModifiedReward(hard, 3), hard);
    EXPECT_TRUE(inflation.GetModifiedRewards({}).empty());
    EXPECT_EQ(inflation.GetModifiedRewards({hard, reward}).size(), 2u);

    // In the second cycle, tier 5 is displayed as tier 35, past the table's end: 88 + 3 x 5.
    auto& newGamePlus = world.Get<CNewGamePlusProvider>();
    ASSERT_EQ(newGamePlus.ChaptersPerCycle(), 30);
    newGamePlus.IncrementCycle();
    EXPECT_FLOAT_EQ(inflation.GetChapterMultiplayer(5), 103.0f);

    // A cycle count past all reason, as a damaged record may bring, keeps the tiers at the top of the int range.
    world.Get<CUserGlobalVariables>().SetVariable(EGlobalVariable::NewGamePlusCycle, std::numeric_limits<int>::max());
    EXPECT_EQ(newGamePlus.GetDisplayTier(5), std::numeric_limits<int>::max());
    EXPECT_EQ(newGamePlus.GetDisplayTierForCycle(5, -std::numeric_limits<int>::max()), std::numeric_limits<int>::min());
    EXPECT_EQ(newGamePlus.GetPowerTier(5), CNewGamePlusProvider::MaxPowerTier);
    EXPECT_EQ(newGamePlus.GetContentTier(std::numeric_limits<int>::min()), 22);
    EXPECT_GT(inflation.GetChapterMultiplayer(5), 103.0f);
}

TEST(SoftCurrencyInflation, AnUnknownEconomyVariantFailsOnlyForSoftCurrency)
{
    CPlayerWorld world;
    world.Start();
    // The remote value is read at every call, so a change takes effect at once.
    world.Remote.Overrides[ERemoteConfigKey::EconomyScalingVariant] = "7";
    const auto& inflation = world.Get<CSoftCurrencyInflationHandler>();
    const std::shared_ptr<IValueEntity> hard = CConsumableValueEntity::HardCurrency(10);
    EXPECT_EQ(inflation.GetModifiedReward(hard, 2), hard);
    try
    {
        inflation.GetModifiedReward(CConsumableValueEntity::SoftCurrency(10), 2);
        ADD_FAILURE() << "no error for a missing variant";
    }
    catch (const std::runtime_error& error)
    {
        EXPECT_STREQ(error.what(), "AB Variant 7 not found in ExponentialInflationVariants");
    }
}
