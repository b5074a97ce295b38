/*
 * Checks how opponents get their pictures and how reward rules resolve to one entity. The picture
 * tests draw from small or filled configurations and cover the empty and out-of-range cases. The
 * reward test asks one generator with different rules and positions, changing what the player owns
 * through the bus in between.
 */
#include "data/values/ConsumableValueEntity.h"
#include "data/values/TagValueEntity.h"
#include "data/values/rewards/ConstantRewardGenerator.h"
#include "data/values/rewards/DynamicRewardGenerator.h"
#include "data/values/rewards/OwnedFallbackRewardGenerator.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/ui/widgets/entities/ValueEntityIcons.h"
#include "support/game/PlayerWorld.h"

#include <gtest/gtest.h>

#include <set>

using namespace Morvik;
using namespace ServerData;
using MorvikTest::CPlayerWorld;

TEST(COpponentPicturesTest, GenericPicturesComeOnceEachBeforeAnyRepeats)
{
    CProfilePicturesConfig config;
    config.Pictures = {"a", "b", "c"};
    CProfilePicturesManager pictures(config);
    // Three draws fill a set of three only if none repeats; the order of the draws is left open.
    std::set<int> first{pictures.GetRandomIconIndex(), pictures.GetRandomIconIndex(), pictures.GetRandomIconIndex()};
    EXPECT_EQ(first, (std::set<int>{0, 1, 2}));
    EXPECT_GE(pictures.GetRandomIconIndex(), 0) << "the fourth refills the list";
    EXPECT_EQ(pictures.GetIconByIndex(7), config.NoAvatarPicture);
    EXPECT_EQ(pictures.GetIconByIndex(-1), config.NoAvatarPicture);

    CProfilePicturesConfig none;
    // Cleared explicitly, so the case holds whatever pictures a default configuration carries.
    none.Pictures.clear();
    CProfilePicturesManager empty(none);
    EXPECT_EQ(empty.GetRandomIconIndex(), -1) << "no pictures at all is no picture, not an endless refill";
}

TEST(COpponentPicturesTest, OneDrawPicksNoPictureAnAvatarOrAGenericPicture)
{
    CPlayerWorld world;
    // The avatar resources must be in place before Initialize, as the icon count asserted below
    // depends on them.
    FillPlayerAvatarResourceConfigs(world.Resources);
    auto& generator = world.Get<COpponentAvatarGenerator>();
    generator.Initialize();
    ASSERT_GT(generator.AvatarIconCount(), 0);
    // The argument stands in for the random draw: 0.3 gives no picture, 0.8 an avatar and 0.9 a
    // generic picture. The exact limits between them are not pinned.
    EXPECT_EQ(generator.GenerateNewData(0.3f), (SOpponentAvatarData{-1, false}));
    EXPECT_TRUE(generator.GenerateNewData(0.8f).IsUserAvatar);
    const auto generic = generator.GenerateNewData(0.9f);
    EXPECT_FALSE(generic.IsUserAvatar);
    EXPECT_GE(generic.Index, 0);
    const auto& noPicture = world.Get<CProfilePicturesManager>().GetNoAvatarPicture();
    // Index -1 yields the no-avatar picture even with the avatar flag set.
    EXPECT_EQ(generator.GetVisual(-1, true), noPicture);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(generator.GetVisual(0, true).rfind("icons/avatar_", 0), 0u);
}

TEST(CUserRewardsGeneratorTest, ARotationSkipsARifleThePlayerHasForTheMostUsefulOther)
{
    CPlayerWorld world;
    world.Start();
    auto& rewards = world.Get<CUserRewardsGenerator>();
    const auto a = CConsumableValueEntity::SoftCurrency(1);
    const auto b = CConsumableValueEntity::SoftCurrency(2);
    const auto c = CConsumableValueEntity::SoftCurrency(3);
    const auto rotation = CDynamicRewardGenerator::CreateNew({a, b, c}, {});
    // The position wraps around the three entries: 4 mod 3 = 1, which is b.
    EXPECT_EQ(rewards.GenerateReward(rotation, 4, 0), b);

    // The starting rifle is owned at the current tier: a rifle never owned wins, before currency, before it.
    const auto owned = CTagValueEntity::Weapon(world.Tables.Weapons.GetWeaponConfig(CWeaponsConfig::InitialWeaponId).ValueEntity());
    const auto neverOwned = CTagValueEntity::Weapon(EValueEntity::SRS96);
    const auto currency = CConsumableValueEntity::SoftCurrency(500);
    // The rifle is listed after the currency and still wins, so the choice goes by usefulness and
    // not by list order. With currency alone, the next check falls back to it.
    EXPECT_EQ(rewards.GenerateReward(CDynamicRewardGenerator::CreateNew({owned}, {currency, neverOwned}), 0, 0), neverOwned);
    EXPECT_EQ(rewards.GenerateReward(CDynamicRewardGenerator::CreateNew({owned}, {currency}), 0, 0), currency);

    const auto avatar = CTagValueEntity::Avatar(EValueEntity::Avatar_KeyChest);
    const auto fallback = COwnedFallbackRewardGenerator::CreateNew(avatar, currency);
    EXPECT_EQ(rewards.GenerateReward(fallback, 0, 0), avatar);
    // The same rule object gives another answer after this gain, so ownership is looked up when
    // the reward is generated, not when the rule is created.
    world.Bus.Send(CEntitiesGainedSignal(EEntityModificationSource::None, "", avatar));
    EXPECT_EQ(rewards.GenerateReward(fallback, 0, 0), currency);

    // An empty rotation, a position before the start or no rule at all is refused, not read past its end.
    EXPECT_THROW(rewards.GenerateReward(CDynamicRewardGenerator::CreateNew({}, {}), 0, 0), std::out_of_range);
    // A negative position is not wrapped like the 4 above but throws, even though the rotation has
    // entries.
    EXPECT_THROW(rewards.GenerateReward(rotation, 0, -1), std::out_of_range);
    EXPECT_THROW(rewards.GenerateReward(nullptr, 0, 0), std::out_of_range);
}
