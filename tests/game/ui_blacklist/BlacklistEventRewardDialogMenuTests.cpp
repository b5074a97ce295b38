/*
 * Checks what the blacklist reward dialog shows: its tier text, the rifle's name plate and the
 * scope's animation. The fixture registers the sprites and weapon configs, loads the dialog and
 * wins 40 campaign missions; each test then arranges the event and the rifles held before it opens
 * the dialog through a signal on the player's bus. Expected tiers are worked out from the
 * campaign, the weapon config and the player's armory, so the tests compare ranges and not fixed
 * numbers.
 */
#include "game/ui/blacklist/BlacklistEventRewardDialogMenu.h"

#include "platform/scene/Object.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "engine/widgets/Tweener.h"
#include "data/values/EValueEntity.h"
#include "data/values/TagValueEntity.h"
#include "data/weapons/WeaponsConfig.h"
#include "game/composition/GameResourceConfigs.h"
#include "game/config/ResourceConfigs.h"
#include "game/config/WeaponResourceConfig.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/player/User.h"
#include "game/player/campaign/NewGamePlusProvider.h"
#include "game/player/campaign/UserPlayModes.h"
#include "game/player/events/UserLiveEvents.h"
#include "game/player/weapons/UserWeapons.h"
#include "support/SpriteFiles.h"
#include "support/game/CampaignWins.h"
#include "support/game/GameUiTest.h"
#include "support/game/LiveEventSchedules.h"

#include <algorithm>
#include <string>

namespace BlacklistEventRewardDialogTests
{
namespace
{

using namespace GameUiTests;
using ServerData::EValueEntity;
using ServerData::EWeaponId;

/// The shipped tier dialog over the base scene, some chapters into the campaign.
class CBlacklistEventRewardDialogTest : public CGameUiTest
{
protected:
    CBlacklistEventRewardDialogTest()
    {
        // Runs first because the rifle's icon path, registered as a sprite further down, is read
        // from these configs.
        FillWeaponResourceConfigs(Player.Resources);
        for (const char* sprite : {"scope", "backdrop"})
        {
            // The sprite's key and its file differ: "scope" is registered as
            // "blacklist/track/scope" and drawn from "layouts/blacklist/track/sprites/scope.svg".
            TestSupport::AddSpriteFile(Ui.Sprites(), std::string("blacklist/track/") + sprite,
                                       ContentPath(std::string("layouts/blacklist/track/sprites/") + sprite + ".svg"));
        }
        // The rifles' icons are rendered from their models when the content is baked: a stand-in picture here.
        TestSupport::AddSpriteFile(Ui.Sprites(), Player.Resources.GetWeaponConfig(EWeaponId::SRK_Nightfall)->Icon,
                                   ContentPath("icons/kills.svg"));
        LoadMenuScene({{EMenuId::BlacklistEventRewardDialogMenu, "blacklist/blacklist_event_reward_dialog_menu"}});
        // Forty wins have to lift the campaign's tier above 2; the first test asserts this before
        // it relies on it.
        MorvikTest::WinCampaignMissions(Player.Get<CUserPlayModes>().GetCampaign(), 40);
    }

    CBlacklistEventRewardDialogMenu& Open()
    {
        // The half second lets the dialog open before its component is looked up. The first test
        // keeps the reference from its first call and reads it after later ones, so it counts on
        // the same object being shown again.
        Player.Bus.Send(COpenMenuSignal(EMenuId::BlacklistEventRewardDialogMenu));
        Seconds(0.5f);
        return Find<CBlacklistEventRewardDialogMenu>();
    }
    int CurrentTier()
    {
        return Player.Get<CNewGamePlusProvider>().GetDisplayTier(User->PlayModes().GetCampaign().GetLastUnlockedChapterTier());
    }
};

class CLargeBlacklistEventRewardDialogTest : public CLargeWindow<CBlacklistEventRewardDialogTest>
{
};

} // namespace

TEST_F(CBlacklistEventRewardDialogTest, TheTiersFollowTheCampaignAndOnceTheRifleIsClaimedTheTiersHeld)
{
    const int current = CurrentTier();
    ASSERT_GT(current, 2) << "far enough into the campaign for tiers below the current one";
    // With two tiers granted at once, a range always spans a tier and the next: a current tier of
    // 3 reads "Tier 3-4".
    const int tiers = ServerData::CWeaponsConfig().GetNextTiers(EWeaponId::SRK_Nightfall);
    ASSERT_EQ(tiers, 2);

    // Without a live event there is no rifle to grant: the campaign's tier alone.
    auto& menu = Open();
    EXPECT_EQ(menu.TierText().Text(), "Tier " + std::to_string(current));
    EXPECT_TRUE(menu.ScopeTweener().IsRunning());
    // Looked up once and read again after the next opening, when the rifle's plate has to be on.
    CObject& plate = *menu.Object().FindPath("Table/Board/Plate");
    EXPECT_FALSE(plate.ActiveSelf()) << "no rifle, no name plate";
    Player.Bus.Send(CCloseMenuSignal(EMenuId::BlacklistEventRewardDialogMenu));
    Seconds(0.5f);
    EXPECT_FALSE(menu.ScopeTweener().IsRunning()) << "the scope rests while the dialog is shut";

    // The event's rifle, not yet claimed: granted from the campaign's tier on.
    const std::string id = MorvikTest::StartBlacklistEvent(Player, *User, {15, 35, 65, 100, 140, 180});
    Open();
    EXPECT_EQ(menu.TierText().Text(), "Tier " + std::to_string(current) + "-" + std::to_string(current + tiers - 1));
    EXPECT_TRUE(plate.ActiveSelf());
    EXPECT_EQ(menu.Object().FindPath("Table/Board/Plate/Name")->RequireComponent<OrvaneEngine::CUiComponentText>().Text(), "Nightfall");
    ExpectTextsFit(menu.Object());
    Shot("blacklist_reward_dialog");
    Player.Bus.Send(CCloseMenuSignal(EMenuId::BlacklistEventRewardDialogMenu));
    Seconds(0.5f);

    // Claimed and held: the tiers up to the highest the player holds.
    Player.Bus.Send(CEntitiesGainedSignal(ServerData::EEntityModificationSource::LiveEventProgressReward, "",
                                          ServerData::CTagValueEntity::CreateNew(EValueEntity::SRK_Nightfall)));
    // Index 5 is the last of the six rewards, the rifle's. The flag is set directly, after the
    // rifle has been gained, with no claim-prize menu involved.
    User->LiveEvents().SetProgressRewardClaimState(id, 5, true);
    int held = 0;
    // Asserted, since without an owned tier the range below would be built from 0.
    ASSERT_TRUE(User->Weapons().TryGetHighestOwnedTier(EWeaponId::SRK_Nightfall, held));
    Open();
    // The range ends at the highest tier held and starts no lower than 1: holding 5 gives "Tier
    // 4-5", holding 1 gives "Tier 1-1".
    EXPECT_EQ(menu.TierText().Text(), "Tier " + std::to_string(std::max(held - tiers + 1, 1)) + "-" + std::to_string(held));
}

TEST_F(CBlacklistEventRewardDialogTest, APlayerWhoHoldsTheRifleFromAnEarlierRunSeesItAndTheTiersHeld)
{
    // The draw gives such a player the rifle's stand-in in gold; the dialog still shows which rifle the track ends in,
    // and the tiers of it the player holds rather than the campaign's tier alone.
    User->Weapons().AddDynamicWeapon(EWeaponId::SRK_Nightfall, 2, false);
    int held = 0;
    ASSERT_TRUE(User->Weapons().TryGetHighestOwnedTier(EWeaponId::SRK_Nightfall, held));
    // Started only once the rifle is in the armory, so the player already holds it whenever the
    // rewards are drawn.
    MorvikTest::StartBlacklistEvent(Player, *User, {15, 35, 65, 100, 140, 180});
    auto& menu = Open();
    EXPECT_TRUE(menu.Object().FindPath("Table/Board/Plate")->ActiveSelf());
    EXPECT_EQ(menu.Object().FindPath("Table/Board/Plate/Name")->RequireComponent<OrvaneEngine::CUiComponentText>().Text(), "Nightfall");
    // The same two-tier range as in the test above but without its floor of 1: a highest tier of 2
    // reads "Tier 1-2".
    EXPECT_EQ(menu.TierText().Text(), "Tier " + std::to_string(held - 1) + "-" + std::to_string(held));
}

TEST_F(CLargeBlacklistEventRewardDialogTest, ItsTextsFitTheLargerWindow)
{
    // An unclaimed rifle turns on the name plate and the two-number tier text, so both are
    // measured here.
    MorvikTest::StartBlacklistEvent(Player, *User, {15, 35, 65, 100, 140, 180});
    auto& menu = Open();
    ExpectTextsFit(menu.Object());
    Shot("blacklist_reward_dialog_large");
}

} // namespace BlacklistEventRewardDialogTests
