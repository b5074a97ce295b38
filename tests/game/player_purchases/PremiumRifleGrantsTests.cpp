#include "game/player/purchases/PremiumRifleGrants.h"

#include "data/values/EEntityModificationSource.h"
#include "data/values/TagValueEntity.h"
#include "data/weapons/WeaponConfig.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/player/User.h"
#include "game/player/campaign/UserPlayModes.h"
#include "game/player/holdings/UserOwnedValueEntities.h"
#include "game/player/weapons/UserWeapons.h"
#include "support/game/CampaignWins.h"
#include "support/game/PlayerWorld.h"

#include <gtest/gtest.h>

using namespace Morvik;

TEST(PremiumRifleGrants, ASubscriberHasEachReachedChaptersPremiumRifleAndTheRifleInHandStays)
{
    MorvikTest::CPlayerWorld world;
    CUser& user = world.Start();
    world.Get<CPremiumRifleGrants>().Initialize();
    CUserWeapons& weapons = user.Weapons();
    const auto premiumOf = [&world](int tier) { return world.Tables.Weapons.GetPremiumTierWeapon(tier)->Id(); };
    const auto equipped = weapons.EquippedWeapon()->Id();
    const auto winChapter = [&user]
    {
        auto& campaign = user.PlayModes().GetCampaign();
        const auto chapter = campaign.LastPlayedChapterId();
        while (campaign.LastPlayedChapterId() == chapter)
        {
            MorvikTest::WinCampaignMissions(campaign, 1);
        }
    };

    // Without the subscription a new chapter brings no rifle.
    winChapter();
    ASSERT_EQ(weapons.GetCurrentContentTier(), 2);
    EXPECT_FALSE(weapons.IsOwnedWeapon(premiumOf(2), 0));

    // Subscribing (the offer's claim books its rewards as gained) hands over the premium rifle of the chapter being
    // played, once, beside the rifle in hand.
    world.Bus.Send(
        CEntitiesGainedSignal(ServerData::EEntityModificationSource::Subscription, "", ServerData::CTagValueEntity::PremiumSubscription()));
    ASSERT_TRUE(user.OwnedValueEntities().HaveEntity(*ServerData::CTagValueEntity::PremiumSubscription()));
    EXPECT_TRUE(weapons.IsOwnedAtCurrentTier(premiumOf(2)));
    EXPECT_FALSE(weapons.IsOwnedWeapon(premiumOf(1), 0)) << "the chapter before was not the subscriber's";
    const std::size_t owned = weapons.Owned().size();
    world.Get<CPremiumRifleGrants>().GrantDueRifle();
    EXPECT_EQ(weapons.Owned().size(), owned);
    EXPECT_EQ(weapons.EquippedWeapon()->Id(), equipped);

    // The next chapter's rifle comes with the chapter.
    winChapter();
    EXPECT_TRUE(weapons.IsOwnedAtCurrentTier(premiumOf(3)));
    EXPECT_EQ(weapons.EquippedWeapon()->Id(), equipped);
}
