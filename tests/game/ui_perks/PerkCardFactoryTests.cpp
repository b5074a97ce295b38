/*
 * Checks the perk-card catalogue against the configs that name perks. A helper gathers the ids
 * from four configs into one set, and the first test asks a factory built on the real content for
 * each of them. The second test builds a catalogue with a single entry and pins down how the two
 * lookups differ on a missing perk: one returns null, the other throws.
 */
#include "game/ui/perks/PerkCardFactory.h"

#include "data/campaign/modes/SideJobConfig.h"
#include "data/features/diorama/DioramaConfig.h"
#include "data/features/perks/PerksConfig.h"
#include "data/features/perks/ShopPerksConfig.h"
#include "game/composition/GameResourceConfigs.h"
#include "game/config/PerkCardResourceConfig.h"
#include "game/config/ResourceConfigs.h"
#include "support/ContentFolder.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

namespace
{

using ServerData::EPerkId;

/// Every perk a screen may ask the catalogue for: the tab's and the pop-up's perks, the store's shop perks, the
/// town's perk rewards and the side-job's perk-time rungs.
std::set<EPerkId> PerksNamedByTheConfigs()
{
    const ServerData::CPerksConfig perksConfig;
    const ServerData::CShopPerksConfig shopPerksConfig;
    const ServerData::CDioramaConfig dioramaConfig;
    const ServerData::CSideJobConfig sideJobConfig;
    // A set, because several configs may name the same perk and the size is compared with a count
    // of distinct ones.
    std::set<EPerkId> perks;
    for (const auto& [perkId, duration] : perksConfig.GetConfig().PerkMap())
    {
        perks.insert(perkId);
    }
    for (const auto& [perkId, definition] : shopPerksConfig.GetConfig().ShopPerkMap())
    {
        perks.insert(perkId);
    }
    for (const auto& town : dioramaConfig.Towns())
    {
        for (const auto& reward : town.Rewards())
        {
            // Towns give other kinds of reward too, so the target perk is read only where the
            // reward is a perk.
            if (reward.Type() == ServerData::EDioramaRewardType::Perk)
            {
                perks.insert(reward.TargetPerk());
            }
        }
    }
    for (const auto& rung : sideJobConfig.CareerRewards())
    {
        if (rung.BoostId() == ServerData::ECareerBoostId::PerkDuration)
        {
            perks.insert(rung.TargetPerk());
        }
    }
    return perks;
}

TEST(CPerkCardFactoryTest, EveryPerkTheConfigsNameHasItsCard)
{
    Morvik::CResourceConfigs configs;
    Morvik::LoadContentResourceConfigs(configs, TestSupport::ContentFolder());
    const Morvik::CPerkCardFactory factory(configs);
    const auto perks = PerksNamedByTheConfigs();
    // The tab's ten, the store's two; the town and the side job name some of them again.
    EXPECT_EQ(perks.size(), 12u);
    for (EPerkId perkId : perks)
    {
        // A perk without a card throws here, which ends the test with the perk's name in the
        // exception's text.
        const auto& data = factory.GetPerkCardData(perkId);
        // Catches an entry filed under the wrong perk, which the lookup alone would accept.
        EXPECT_EQ(data.Id, perkId);
        EXPECT_FALSE(data.Sprite.empty()) << Platform::EnumName(perkId);
        EXPECT_FALSE(data.CardBackground.empty()) << Platform::EnumName(perkId);
    }
}

TEST(CPerkCardFactoryTest, APerkWithoutCardDataThrowsNamingIt)
{
    Morvik::CResourceConfigs configs;
    configs.PerkCards.Insert(EPerkId::Silencer, Morvik::CPerkCardData{EPerkId::Silencer, "icons/perk_silencer", "ui/panel_raised"});
    const Morvik::CPerkCardFactory factory(configs);
    EXPECT_EQ(factory.GetPerkCardData(EPerkId::Silencer).Sprite, "icons/perk_silencer");
    EXPECT_EQ(factory.FindPerkCardData(EPerkId::FireAmmo), nullptr);
    try
    {
        factory.GetPerkCardData(EPerkId::FireAmmo);
        // Reached only if nothing was thrown. An exception of another type would pass the catch
        // below and fail the test as well.
        FAIL() << "no card data, no card";
    }
    catch (const std::out_of_range& error)
    {
        EXPECT_STREQ(error.what(), "PerkCardData for FireAmmo not found");
    }
}

} // namespace
