/*
 * Plays a simulated player through chapters, a subscription and saves to check what
 * CPremiumRifleGrants adds. The first test wins chapters with and without the subscription and
 * looks at the owned and equipped rifles. The second writes a save in one world, loads it in
 * another built on the same folder, and starts the grants on the loaded player. The quit signal
 * has to be sent before the next world loads, since that world reads what the former one left in
 * the folder.
 */
#include "game/player/purchases/PremiumRifleGrants.h"

#include "data/values/EEntityModificationSource.h"
#include "data/values/TagValueEntity.h"
#include "data/weapons/WeaponConfig.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/player/User.h"
#include "game/player/campaign/UserPlayModes.h"
#include "game/player/holdings/UserOwnedValueEntities.h"
#include "game/player/weapons/UserWeapons.h"
#include "game/save/SaveGameHandler.h"
#include "game/save/SaveLoadResult.h"
#include "game/save/SavedGameData.h"
#include "support/TempFolder.h"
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
    // Wins one mission at a time until the last played chapter changes, so it works for a chapter
    // of whatever length. The chapter is read again on each pass because the win itself moves it.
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
    // The checks below name tiers 2 and 3 by number, so they mean something only if the first
    // chapter won leads to tier 2.
    ASSERT_EQ(weapons.GetCurrentContentTier(), 2);
    EXPECT_FALSE(weapons.IsOwnedWeapon(premiumOf(2), 0));

    // Subscribing (the offer's claim books its rewards as gained) hands over the premium rifle of the chapter being
    // played, once, beside the rifle in hand.
    world.Bus.Send(
        CEntitiesGainedSignal(ServerData::EEntityModificationSource::Subscription, "", ServerData::CTagValueEntity::PremiumSubscription()));
    // Nothing here adds the subscription to the holdings directly; the gained signal alone has to
    // book it.
    ASSERT_TRUE(user.OwnedValueEntities().HaveEntity(*ServerData::CTagValueEntity::PremiumSubscription()));
    EXPECT_TRUE(weapons.IsOwnedAtCurrentTier(premiumOf(2)));
    EXPECT_FALSE(weapons.IsOwnedWeapon(premiumOf(1), 0)) << "the chapter before was not the subscriber's";
    const std::size_t owned = weapons.Owned().size();
    // The rifle of tier 2 is already owned, so asking for the due rifle again must leave the count
    // of weapons as it was.
    world.Get<CPremiumRifleGrants>().GrantDueRifle();
    EXPECT_EQ(weapons.Owned().size(), owned);
    EXPECT_EQ(weapons.EquippedWeapon()->Id(), equipped);

    // The next chapter's rifle comes with the chapter.
    winChapter();
    EXPECT_TRUE(weapons.IsOwnedAtCurrentTier(premiumOf(3)));
    EXPECT_EQ(weapons.EquippedWeapon()->Id(), equipped);
}

TEST(PremiumRifleGrants, ASaveOfASubscriberFromBeforeTheNoAdsTagLoadsWithItAndEveryOtherSaveLoadsAsWritten)
{
    const auto noAds = ServerData::CTagValueEntity::NoAds();
    // The player without a subscription shows that the grants leave a save alone when there is
    // nothing to make up for.
    for (const bool subscribed : {true, false})
    {
        SCOPED_TRACE(subscribed ? "subscriber" : "no subscriber");
        // Outlives the inner block, so the save is still there after the world that wrote it is
        // gone.
        TestSupport::CTempFolder folder("premium-save");
        std::string written;
        {
            MorvikTest::CPlayerWorld world(MorvikTest::CPlayerWorld::StartUnixMs, folder.Path());
            world.Get<CPremiumRifleGrants>().Initialize();
            CUser& user = world.Start();
            if (subscribed)
            {
                // What the subscription's offer booked then: the standing, without the no-ads tag.
                user.OwnedValueEntities().Add(ServerData::CTagValueEntity::PremiumSubscription(),
                                              ServerData::EEntityModificationSource::Subscription, "");
            }
            // Kept as text and taken before quitting, to be compared with the snapshot of the
            // reloaded player.
            written = SavedUserDataToJson(world.Snapshot()).Dump();
            world.Bus.Send(CApplicationQuitSignal());
        }

        // As at the game's start, the player is set up from the save before the grants begin.
        MorvikTest::CPlayerWorld world(MorvikTest::CPlayerWorld::StartUnixMs, folder.Path());
        auto load = world.Get<CSaveGameHandler>().GetSavedDataOrDefault({});
        // The load is not waited for, so it has to be finished already, and successful, before its
        // data is dereferenced.
        ASSERT_TRUE(load.IsDone() && load.Result().IsSuccess());
        CUser& user = world.Start(std::make_shared<SUserData>(*load.Result().SavedGameData->UserData));
        world.Get<CPremiumRifleGrants>().Initialize();
        if (!subscribed)
        {
            // Equal text means that neither loading nor starting the grants changed a field that
            // is saved.
            EXPECT_EQ(SavedUserDataToJson(world.Snapshot()).Dump(), written);
            EXPECT_FALSE(user.OwnedValueEntities().HaveEntity(*noAds));
            continue;
        }
        EXPECT_TRUE(user.OwnedValueEntities().HaveEntity(*noAds));
        // Booked as a holding of the player's, so the next save carries it without the grant's help.
        world.Bus.Send(CApplicationQuitSignal());
        // The grants are not initialized in this world, so a no-ads tag found here can only have
        // come from the save.
        MorvikTest::CPlayerWorld again(MorvikTest::CPlayerWorld::StartUnixMs, folder.Path(), &world.Scheduler);
        auto reload = again.Get<CSaveGameHandler>().GetSavedDataOrDefault({});
        ASSERT_TRUE(reload.IsDone() && reload.Result().IsSuccess());
        EXPECT_TRUE(
            again.Start(std::make_shared<SUserData>(*reload.Result().SavedGameData->UserData)).OwnedValueEntities().HaveEntity(*noAds));
    }
}
