/*
 * Plays the sectioned reveal of a won mission and checks its cards, totals, footer and bookings.
 * The fixture fills in the results before the mission ends; a test picks the remote variant, lets
 * the reveal run or taps to skip it, and then claims. Displayed totals and the player's owned
 * currency are read separately, because the totals count up first and the booking follows with the
 * claim. Several tests cut a claim short, by a skip or by unloading the scenes, to pin down what
 * is booked then.
 */
#include "platform/ui/graphics/UiImage.h"
#include "game/player/campaign/Campaign.h"
#include "game/player/campaign/UserPlayModes.h"
#include "game/player/progress/UserPlayStyles.h"
#include "game/ui/missionresult/MissionResultMenu.h"
#include "game/ui/missionresult/methods/MethodsMenu.h"
#include "game/ui/missionresult/reveal/MissionResultMenuSuccessStateVariant1.h"
#include "game/ui/missionresult/reveal/ResultReworkAnimationConfig.h"
#include "game/ui/missionresult/reveal/ResultReworkBonusRewardsManager.h"
#include "game/ui/missionresult/reveal/ResultReworkMainRewardsManager.h"
#include "game/ui/missionresult/reveal/ResultReworkMethodsManager.h"
#include "game/ui/missionresult/reveal/ResultReworkTotalRewardsManager.h"
#include "support/SceneTeardown.h"
#include "ResultMenuTest.h"

#include <algorithm>

namespace ResultTests
{
namespace
{

/// A won mission in the sectioned reveal: 1000 soft for the level, a boss's 500 gold of which 100 is the shop
/// perk's, 12 stars, and three mission bonuses worth 30, 20 and 10.
class CRevealTest : public CResultMenuTest
{
protected:
    CRevealTest()
    {
        auto results = std::make_shared<CMissionResultsData>();
        using ServerData::CConsumableValueEntity;
        using ServerData::EValueEntity;
        results->BaseMissionRewards = {CConsumableValueEntity::CreateNew(EValueEntity::SoftCurrency, 1000),
                                       CConsumableValueEntity::CreateNew(EValueEntity::HardCurrency, 500),
                                       CConsumableValueEntity::CreateNew(EValueEntity::Star, 12)};
        // This is a part of the 500 gold above and not an addition to it: the reveal splits it
        // into cards of 400 and 100.
        results->ShopPerkGoldReward = 100;
        // Each progress pairs the soft currency paid with the number of times the feat was done.
        // The amount is for the whole bonus, so three long shots pay 30 and not 90.
        results->LongShotProgress = {CConsumableValueEntity::SoftCurrency(30), 3};
        results->ExplosiveKillProgress = {CConsumableValueEntity::SoftCurrency(20), 1};
        results->HeadshotProgress = {CConsumableValueEntity::SoftCurrency(10), 2};
        World.Results.Results = results;
        World.Results.PlayStyle = ServerData::EPlayStyleId::Ranger;
    }
    CMissionResultMenuSuccessStateVariant1& Reveal() { return World.Find<CMissionResultMenuSuccessStateVariant1>(); }
    void EndWithVariant(const char* variant)
    {
        Player.Remote.Overrides[ERemoteConfigKey::MissionResultMenuVariant] = variant;
        EndMission(EMissionResultType::Success, EMissionFailedType::None);
        // A failed ASSERT leaves just this helper, not the calling test. It also requires the
        // helper to return void.
        ASSERT_EQ(World.Menu().CurrentState(), &Reveal());
    }
    CUiButton& Continue() { return *Reveal().Object().FindPath("Footer/Variant0/Normal/Pulse/Continue")->GetComponent<CUiButton>(); }
    // A currency the player has never owned may have no entry, which counts as 0.
    int Count(ServerData::EValueEntity id)
    {
        auto owned = User->OwnedValueEntities().GetConsumable(id);
        return owned ? owned->Count() : 0;
    }
    int Total(ServerData::EValueEntity id)
    {
        auto slot = Reveal().TotalRewards().GetSlot(id);
        // -1 stands for a currency without a slot or with one not revealed yet, which keeps it
        // apart from a revealed total that shows 0.
        return slot && Reveal().TotalRewards().IsRevealed(*slot) ? Reveal().TotalRewards().Entry(*slot).DisplayedAmount() : -1;
    }
};

TEST_F(CRevealTest, BothWonScreensStandOnTheirOwnArtOverTheFrozenShot)
{
    // The frozen shot's middle is the last kill: seen through a dark veil, it lay as a smudge under the rewards.
    EndWithVariant("3");
    // Only the sectioned state is opened here. The single reveal's state is found in the same
    // scene and checked without being shown.
    for (CObject* state : {&Reveal().Object(), &World.Find<CMissionResultMenuSuccessStateVariant0>().Object()})
    {
        const auto& backdrop = state->FindChild("Backdrop")->RequireComponent<CUiImage>();
        EXPECT_EQ(backdrop.SpriteName(), "missionresult/won_backdrop") << state->Name();
        EXPECT_FLOAT_EQ(backdrop.Color().a, 1.0f) << state->Name();
    }
}

TEST_F(CRevealTest, TheFullRevealCountsTheTotalsUpAndBooksTheRewardsOnceOnContinue)
{
    // The mission's first request of its play style counts it: a first-time style.
    Player.Get<CUserPlayStyles>().SelectAndRecord({ServerData::EPlayStyleId::Ranger});
    EndWithVariant("2");
    EXPECT_TRUE(Reveal().Methods().IsNew());
    // The label for a new style starts empty and is filled during the reveal; it must read 1 once
    // the reveal is over.
    EXPECT_FLOAT_EQ(Reveal().Methods().NewLabelFill(), 0.0f);
    EXPECT_TRUE(Reveal().ShowsMethods());
    EXPECT_TRUE(Reveal().ShowsTotalRewards());
    // Stars stand in the totals from the start; the other currencies come with their first reward.
    EXPECT_EQ(Total(ServerData::EValueEntity::Star), 12);
    EXPECT_EQ(Total(ServerData::EValueEntity::SoftCurrency), -1);
    const auto& cards = Reveal().MainRewards().ActiveCards();
    ASSERT_EQ(cards.size(), 3u);
    // The boss's 500 gold less the perk's 100; the next card carries the 100.
    EXPECT_EQ(cards[1].Amount, 400);
    EXPECT_EQ(cards[2].Amount, 100);
    ASSERT_EQ(Reveal().BonusRewards().AnimatedEntries().size(), 3u);
    // Three bonuses in two rows: the second row's right cell stays an empty slot, one divider between the rows.
    auto* bonus = Reveal().BonusRewards().Object().FindPath("Row1/Right");
    ASSERT_TRUE(bonus);
    EXPECT_TRUE(bonus->ActiveSelf());
    EXPECT_EQ(bonus->FindPath("Name")->GetComponent<CUiComponentText>()->Text(), "");
    EXPECT_FALSE(Reveal().BonusRewards().Object().FindPath("Row2/Left")->ActiveSelf());
    EXPECT_TRUE(Reveal().BonusRewards().Object().FindPath("Divider0/Left")->ActiveSelf());
    EXPECT_FALSE(Reveal().BonusRewards().Object().FindPath("Divider1/Left")->ActiveSelf());
    EXPECT_FALSE(Reveal().BonusRewards().Object().FindPath("NoBonus")->ActiveSelf());
    // Eight seconds let the full reveal finish without a tap.
    Seconds(8);
    // The full row's cells share it; the lone bonus of the second row spans its row.
    auto width = [this](const char* path) { return CRectTransform::Of(*Reveal().BonusRewards().Object().FindPath(path)).Rect().Width(); };
    EXPECT_FLOAT_EQ(width("Row0/Left"), width("Row0/Right"));
    EXPECT_FLOAT_EQ(width("Row1/Left"), 2 * width("Row0/Left"));
    EXPECT_FLOAT_EQ(width("Row1/Right"), 0);
    // 1000 for the level plus bonuses of 30, 20 and 10. The gold below adds up again from its two
    // cards, 400 + 100.
    EXPECT_EQ(Total(ServerData::EValueEntity::SoftCurrency), 1060);
    EXPECT_EQ(Total(ServerData::EValueEntity::HardCurrency), 500);
    // The amounts read as the map's card and the top bar write them, thousands set apart.
    auto amountText = [](const CObject& holder) { return holder.FindPath("Amount")->GetComponent<CUiComponentText>()->Text(); };
    EXPECT_EQ(amountText(cards[0].Card->Object()), "1 000");
    const auto softSlot = Reveal().TotalRewards().GetSlot(ServerData::EValueEntity::SoftCurrency);
    ASSERT_TRUE(softSlot);
    EXPECT_EQ(amountText(Reveal().TotalRewards().Entry(*softSlot).Object()), "1 060");
    EXPECT_FLOAT_EQ(Reveal().Methods().NewLabelFill(), 1.0f);
    ASSERT_TRUE(Reveal().FooterContent().CurrentVariant());

    // Taken after the reveal, so the differences below come from the claim and not from the
    // counting on screen.
    const int soft = Count(ServerData::EValueEntity::SoftCurrency);
    const int hard = Count(ServerData::EValueEntity::HardCurrency);
    Click(Continue());
    // The second press must find the reward claimed and add nothing.
    Click(Continue());
    EXPECT_EQ(Count(ServerData::EValueEntity::SoftCurrency), soft + 1060);
    EXPECT_EQ(Count(ServerData::EValueEntity::HardCurrency), hard + 500);
    Seconds(2.2f);
    EXPECT_EQ(World.Loader.Loaded, std::vector<EGameMode>{EGameMode::MainMenu});
    // Asked again once the main menu has been loaded: leaving the screen must not book a second
    // time.
    EXPECT_EQ(Count(ServerData::EValueEntity::SoftCurrency), soft + 1060);
}

TEST_F(CRevealTest, ASubscribersShareStandsOnACardOfItsOwnAndIsPaidWithTheRest)
{
    // Has to be set before the mission ends, since the cards are built from the results when the
    // screen opens.
    static_cast<CMissionResultsData&>(*World.Results.Results).SubscriptionReward = ServerData::CConsumableValueEntity::SoftCurrency(200);
    EndWithVariant("2");
    const auto& cards = Reveal().MainRewards().ActiveCards();
    ASSERT_EQ(cards.size(), 4u);
    // Looks for the amount in any position, so the order of the cards is free to change.
    EXPECT_TRUE(std::ranges::any_of(cards, [](const auto& card) { return card.Amount == 200; }));
    Seconds(8);
    // The usual 1060 plus the subscriber's 200.
    EXPECT_EQ(Total(ServerData::EValueEntity::SoftCurrency), 1260);
}

TEST_F(CRevealTest, AMissionThatEarnedNoBonusSaysSoInTheBonusPanel)
{
    auto& results = static_cast<CMissionResultsData&>(*World.Results.Results);
    // No entity and a count of 0 mean that the bonus was not earned. The three are cleared
    // together, as a single one left would bring the bonus rows back.
    results.LongShotProgress = results.ExplosiveKillProgress = results.HeadshotProgress = {nullptr, 0};
    EndWithVariant("2");
    Seconds(8);
    EXPECT_TRUE(Reveal().BonusRewards().AnimatedEntries().empty());
    auto* line = Reveal().BonusRewards().Object().FindPath("NoBonus");
    ASSERT_TRUE(line);
    EXPECT_TRUE(line->ActiveInHierarchy());
    EXPECT_FALSE(line->GetComponent<CUiComponentText>()->Text().empty());
    // The line lies over the panel's one empty row rather than adding a row of its own.
    const auto panel = CRectTransform::Of(Reveal().BonusRewards().Object()).Rect();
    const auto row = CRectTransform::Of(*Reveal().BonusRewards().Object().FindPath("Row0")).Rect();
    EXPECT_FLOAT_EQ(CRectTransform::Of(*line).Rect().Height(), panel.Height());
    // Shorter than two rows proves that the message did not get a row of its own, while leaving
    // room for padding.
    EXPECT_LT(panel.Height(), 2 * row.Height());
}

TEST_F(CRevealTest, WithoutBonusAndTotalsTheBonusesAreNeitherShownNorPaid)
{
    EndWithVariant("3");
    EXPECT_FALSE(Reveal().ShowsTotalRewards());
    EXPECT_FALSE(Reveal().BonusRewards().Object().ActiveSelf());
    EXPECT_FALSE(Reveal().TotalRewards().Object().ActiveSelf());
    // With no totals on screen there is nothing to count up, so a claim needs no extra delay.
    EXPECT_FLOAT_EQ(Reveal().FooterContent().ParentController()->ClaimDelayExtension(), 0.0f);
    Seconds(6);
    const int soft = Count(ServerData::EValueEntity::SoftCurrency);
    Click(Continue());
    // Just the level's 1000: the bonuses worth 60 are left out of the payment too, so the player
    // is paid what the screen showed.
    EXPECT_EQ(Count(ServerData::EValueEntity::SoftCurrency), soft + 1000);
    // With the totals hidden, every reward's particles start at the level's card.
    const auto sources = Reveal().GetClaimParticleSources();
    EXPECT_EQ(sources.League.Get(), Reveal().MainRewards().GetParticleHolderOrDefault(ServerData::EValueEntity::SoftCurrency));
    EXPECT_EQ(sources.Boss.Get(), Reveal().MainRewards().GetParticleHolderOrDefault(ServerData::EValueEntity::HardCurrency));
}

TEST_F(CRevealTest, ATapEndsTheRevealWithEverySectionInItsFinalForm)
{
    EndWithVariant("2");
    // Half a second in, the reveal is still running, so the tap on the backdrop acts as a skip.
    Seconds(0.5f);
    Click(*Reveal().Object().FindChild("Backdrop")->GetComponent<CUiButton>());
    Frame();
    EXPECT_FALSE(Reveal().IsAnimationPlaying());
    // A skip must end at the same sums as the full reveal, 1060 soft and 500 gold, and not at
    // whatever the counters had reached.
    EXPECT_EQ(Total(ServerData::EValueEntity::SoftCurrency), 1060);
    EXPECT_EQ(Total(ServerData::EValueEntity::HardCurrency), 500);
    EXPECT_EQ(Total(ServerData::EValueEntity::Star), 12);
    EXPECT_FLOAT_EQ(Reveal().CanvasGroup().Alpha(), 1.0f);
    EXPECT_TRUE(Reveal().FooterContent().CurrentVariant());
    EXPECT_TRUE(Reveal().Methods().HasMethod());
    // Nothing runs on after the skip: a second later the totals still stand at their ends.
    Seconds(1);
    EXPECT_EQ(Total(ServerData::EValueEntity::SoftCurrency), 1060);
}

TEST_F(CRevealTest, AMultipliedClaimCountsTheTotalsUpBeforeItBooks)
{
    EndWithVariant("2");
    Seconds(8);
    const int soft = Count(ServerData::EValueEntity::SoftCurrency);
    auto& controller = *Reveal().FooterContent().ParentController();
    // The footer has to wait this much longer after a multiplied claim, or it would leave while
    // the totals are still counting.
    EXPECT_FLOAT_EQ(controller.ClaimDelayExtension(), Reveal().AnimationConfig().Total().MultiplyDuration);
    controller.AddTotalRewardsWithMultiplier(1.5f);
    // The call starts the count and returns; nothing is booked until the count has ended.
    EXPECT_EQ(Count(ServerData::EValueEntity::SoftCurrency), soft);
    Seconds(0.6f);
    // 1060 x 1.5 = 1590, the same sum on screen and in the player's purse.
    EXPECT_EQ(Total(ServerData::EValueEntity::SoftCurrency), 1590);
    EXPECT_EQ(Count(ServerData::EValueEntity::SoftCurrency), soft + 1590);
}

TEST_F(CRevealTest, AScreenTornDownWhileTheMultipliedTotalsCountBooksNothingAndReadsNothingItFreed)
{
    EndWithVariant("2");
    Seconds(8);
    const int soft = Count(ServerData::EValueEntity::SoftCurrency);
    Reveal().FooterContent().ParentController()->AddTotalRewardsWithMultiplier(1.5f);
    // A tenth of a second is inside the count, so the booking is still pending when the scenes go.
    Seconds(0.1f);
    // The game ends mid-count: the screen goes, and its rewards stay among the unclaimed ones.
    TestSupport::UnloadEveryScene(Scenes);
    // Compared here, right after the unloading, so that an error from a callback into the freed
    // screen shows up in this test.
    EXPECT_EQ(Errors.Lines(), std::vector<std::string>{});
    // The player's model lives outside the scenes and can still be read after the screen is gone.
    EXPECT_EQ(Count(ServerData::EValueEntity::SoftCurrency), soft);
}

TEST_F(CRevealTest, AScreenTornDownWhileItsClaimWaitsLogsNothing)
{
    EndWithVariant("2");
    Seconds(8);
    Click(Continue());
    // The claim was pressed, but the change to the main menu is still waiting when the scenes are
    // unloaded.
    Seconds(0.1f);
    // The claim's input lock went with the scene's event system, which may be freed before the footer.
    TestSupport::UnloadEveryScene(Scenes);
    EXPECT_EQ(Errors.Lines(), std::vector<std::string>{});
}

TEST_F(CRevealTest, AMultipliedCountCutShortByTheSkipStillBooksTheClaim)
{
    EndWithVariant("2");
    Seconds(8);
    const int soft = Count(ServerData::EValueEntity::SoftCurrency);
    Reveal().FooterContent().ParentController()->AddTotalRewardsWithMultiplier(1.5f);
    Seconds(0.1f);
    // The totals jump to their ends, which kills the running counts.
    Reveal().TotalRewards().ShowImmediately();
    Frame();
    // Killing the counts must still let the claim go through. Were the booking tied to a count
    // reaching its natural end, the skip would lose the player's reward.
    EXPECT_EQ(Count(ServerData::EValueEntity::SoftCurrency), soft + 1590);
}

TEST_F(CRevealTest, LockedPlayStylesOrTheVariantWithoutThemHideTheMethodSection)
{
    // Each pass leaves one reason to hide the section: first variant "2", which has methods, with
    // the styles locked, then unlocked styles under variant "1", which has none.
    for (const bool unlocked : {false, true})
    {
        Unlocks.Methods = unlocked;
        EndWithVariant(unlocked ? "1" : "2");
        EXPECT_FALSE(Reveal().ShowsMethods());
        EXPECT_FALSE(Reveal().Methods().Object().ActiveSelf());
        // The menu has to be closed before the next pass, which ends another mission and opens it
        // anew under the other variant.
        World.Manager().KillAllMenus();
        Frame();
    }
}

TEST_F(CRevealTest, TheInfoButtonListsEveryPlayStyleWithTheEarnedOnesDiscovered)
{
    Player.Get<CUserPlayStyles>().SelectAndRecord({ServerData::EPlayStyleId::Ranger});
    EndWithVariant("2");
    Seconds(6);
    Click(*Reveal().Methods().Object().FindChild("Info")->GetComponent<CUiButton>());
    Frame();
    auto& menu = World.Find<CMethodsMenu>();
    // Undiscovered styles have cards too, so the count stays at nine with just Ranger recorded.
    ASSERT_EQ(menu.Cards().size(), 9u);
    for (const auto& card : menu.Cards())
    {
        EXPECT_EQ(card->IsShownDiscovered(), card->PlayStyle() == ServerData::EPlayStyleId::Ranger) << EnumName(card->PlayStyle());
    }
    // The cards fade in 0.15 s apart, 0.3 s each: the ninth starts at 1.2 s and all stand by 1.5 s.
    Seconds(1.1f);
    // The ninth card starts at 8 x 0.15 = 1.2 s and is still clear shortly after 1.1 s, while the
    // first was done at 0.3 s. The next 0.45 s bring the time past 1.5 s.
    EXPECT_FLOAT_EQ(menu.Cards().back()->RevealAlpha(), 0.0f);
    EXPECT_GT(menu.Cards().front()->RevealAlpha(), 0.99f);
    Seconds(0.45f);
    EXPECT_FLOAT_EQ(menu.Cards().back()->RevealAlpha(), 1.0f);
    // Its close button leaves the result as it was.
    Click(*menu.Object().FindChild("Close")->GetComponent<CUiButton>());
    // The methods menu lies over the result, so closing it must leave the result menu open and
    // usable.
    Frames(2);
    EXPECT_EQ(menu.State(), EMenuState::Closed);
    EXPECT_EQ(World.Menu().State(), EMenuState::Opened);
}

TEST_F(CResultMenuTest, PlayStylesUnlockAtTheirRemoteLevelOfCompletedMissions)
{
    // The player's own unlock manager, not the fixture's settable one that the menu is bound to.
    auto& unlocks = Player.Get<CUnlockConditionManager>();
    Player.Remote.Overrides[ERemoteConfigKey::PlaystyleMethodsUnlockLevel] = "1";
    EXPECT_FALSE(unlocks.IsUnlocked(EUnlockConditionId::MethodsUnlock));
    CCampaign& campaign = Player.Get<CUserPlayModes>().GetCampaign();
    const auto& first = campaign.GetCurrentChapter()->GetCampaignMissions().front();
    // One completed mission reaches the required level of 1. The remote level is read at each
    // question, so the change to 0 below takes effect at once.
    campaign.CompleteMission(ServerData::EChapterId::Chapter1, first->Type(), first->Index());
    EXPECT_TRUE(unlocks.IsUnlocked(EUnlockConditionId::MethodsUnlock));
    // Level 0 keeps them locked for good.
    Player.Remote.Overrides[ERemoteConfigKey::PlaystyleMethodsUnlockLevel] = "0";
    EXPECT_FALSE(unlocks.IsUnlocked(EUnlockConditionId::MethodsUnlock));
}

// Both functions are static and need neither a player nor a scene, so this runs without the
// fixture.
TEST(CRevealSectionsTest, SectionStartsClampAtZeroAndTheEmptySlotSwingsDampen)
{
    // The third argument is taken off the sum of the first two: 0.4 + 1.0 - 0 = 1.4. The next line
    // would give 0 + 0.4 - 1.0 = -0.6 and is held at 0, since a section cannot start before the
    // reveal does.
    EXPECT_FLOAT_EQ(CMissionResultMenuSuccessStateVariant1::GetNextStart(0.4f, 1.0f, 0.0f), 1.4f);
    EXPECT_FLOAT_EQ(CMissionResultMenuSuccessStateVariant1::GetNextStart(0.0f, 0.4f, 1.0f), 0.0f);
    CMethodsShakeAnim shake;
    // Each swing is the one before times -0.6, so the direction flips and the size shrinks: 8,
    // then -4.8, then 2.88. These are the values for the default settings of the shake.
    const float expected[] = {8.0f, -4.8f, 2.88f, -1.728f, 1.0368f, -0.62208f};
    for (int swing = 0; swing < 6; ++swing)
    {
        EXPECT_NEAR(CResultReworkMethodsManager::GetSwingAmplitude(shake, swing), expected[swing], 1e-4f) << swing;
    }
}

} // namespace
} // namespace ResultTests
