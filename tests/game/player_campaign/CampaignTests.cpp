/*
 * Tests a player's way through the campaign: winning missions, unlocking chapters, starting a new
 * cycle after chapter 30, choosing locations, and working out what a defend mission pays. Duel
 * stars, unclaimed rewards and the lookup of play modes are covered too. Progress is made with
 * CompleteMission, given a chapter, a type and an index, and the results are read from the
 * campaign, from other parts of the player and from signals on the bus. Remote overrides are set
 * before World.Start, and the campaign is used only after it.
 */
#include "data/campaign/CampaignConfigBase.h"
#include "data/campaign/ChapterConfig.h"
#include "data/campaign/ChapterMissionsConfig.h"
#include "data/campaign/MissionConfig.h"
#include "data/campaign/modes/DuelConfig.h"
#include "data/values/ConsumableValueEntity.h"
#include "game/messages/economy/EconomyRequests.h"
#include "game/messages/economy/ProgressionSignals.h"
#include "game/player/campaign/Duel.h"
#include "support/game/CampaignWins.h"
#include "support/game/PlayerWorld.h"

#include <gtest/gtest.h>

using namespace Morvik;
using namespace ServerData;
using MorvikTest::CPlayerWorld;

namespace
{

class CCampaignTest : public testing::Test
{
protected:
    CCampaign& Campaign() { return World.Get<CUserPlayModes>().GetCampaign(); }

    // Wins the chapter's campaign missions in list order, bosses included. Missions already won
    // are completed once more, so it can also finish a chapter that is half played.
    void CompleteChapter(EChapterId id)
    {
        for (const auto& mission : Campaign().GetChapter(id)->GetCampaignMissions())
        {
            Campaign().CompleteMission(id, mission->Type(), mission->Index());
        }
    }

    // Signals land in one shared list in order of arrival. A test that cares only about later
    // signals subscribes late or clears Events first.
    template <class TSignal>
    void Record(const char* name)
    {
        World.Bus.Subscribe<TSignal>([this, name](const TSignal&) { Events.emplace_back(name); });
    }

    CPlayerWorld World;
    std::vector<std::string> Events;
};

} // namespace

TEST_F(CCampaignTest, TheLastMissionOfTheCampaignStartsANewCycleInsteadOfCompleting)
{
    World.Start();
    for (const auto& chapter : Campaign().AllChapters())
    {
        // Chapter 30 is left out because winning its last mission starts the new cycle, and that
        // must wait until the recorders are in place.
        if (chapter->Id() != EChapterId::Chapter30)
        {
            CompleteChapter(chapter->Id());
        }
    }
    const auto last = Campaign().GetChapter(EChapterId::Chapter30);
    // The reference is used again after the last win, to see that the mission itself was reset.
    const auto& missions = last->GetCampaignMissions();
    // Stops one short of the last mission. Written as i + 1 < size, the test also holds for an
    // empty list, where size() - 1 would wrap around to a huge number.
    for (std::size_t i = 0; i + 1 < missions.size(); ++i)
    {
        Campaign().CompleteMission(EChapterId::Chapter30, missions[i]->Type(), missions[i]->Index());
    }
    // Makes sure the player stands on the last chapter with one mission left. Otherwise the next
    // win would not be the one that ends the cycle.
    ASSERT_EQ(Campaign().LastPlayedChapterId(), EChapterId::Chapter30);
    const int perCycle = Campaign().GetTotalCampaignMissionsPerCycle();
    Record<CNewGamePlusStartedSignal>("new cycle");
    Record<CPlaymodeChapterChangedSignal>("chapter changed");
    Record<CPlaymodeChapterMissionChangeSignal>("mission changed");
    Record<CPlaymodeMissionCompletedSignal>("mission completed");
    // Puts one offer in the list, so that finding it empty at the end shows it was cleared and not
    // merely never filled.
    World.Get<CUserWeapons>().AddShownTryGunId(EWeaponId::Kar98);

    Campaign().CompleteMission(EChapterId::Chapter30, missions.back()->Type(), missions.back()->Index());

    // The completed signal is recorded only to show that it stays away: the win that ends a cycle
    // is announced as a new cycle, then as a change of chapter and of mission.
    EXPECT_EQ(Events, (std::vector<std::string>{"new cycle", "chapter changed", "mission changed"}));
    EXPECT_EQ(World.Get<CNewGamePlusProvider>().Cycle(), 1);
    EXPECT_EQ(Campaign().LastPlayedChapterId(), EChapterId::Chapter1);
    EXPECT_EQ(Campaign().GetNextCampaignMission(), Campaign().GetChapter(EChapterId::Chapter1)->GetCampaignMissions().front());
    EXPECT_EQ(Campaign().GetUnlockedChapters().size(), 1u);
    EXPECT_FALSE(missions.back()->IsComplete());
    EXPECT_EQ(Campaign().GetCompletedMissions(), 0);
    // The count for the cycle is back to 0, while the cumulative one keeps the whole cycle just
    // finished. The global index works alike: index 3 of the second cycle is perCycle + 3.
    EXPECT_EQ(Campaign().GetCumulativeCompletedMissions(), perCycle);
    EXPECT_EQ(Campaign().GetCumulativeGlobalMissionIndex(3), perCycle + 3);
    // A new cycle clears the try-gun offers shown; weapons of the last cycle stay owned and their tiers shift.
    EXPECT_TRUE(World.Get<CUserWeapons>().ShownTryGunOffersForChapter().empty());
    EXPECT_EQ(World.Get<CUserWeapons>().GetCurrentDisplayTier(), 1 + 30);
}

TEST_F(CCampaignTest, ACompletedChapterUnlocksTheNextAndAnyLaterMissionOfItAnnouncesItAgain)
{
    World.Start();
    // Set to true so that the reset made by completing the chapter can be seen below.
    World.Get<CUserGlobalVariables>().SetVariable(EGlobalVariable::EnableWeaponTrayIconScaleMarker, true);
    Record<CPlaymodeChapterChangedSignal>("chapter changed");
    CompleteChapter(EChapterId::Chapter1);
    EXPECT_TRUE(Campaign().GetChapter(EChapterId::Chapter1)->IsComplete());
    EXPECT_EQ(Campaign().LastPlayedChapterId(), EChapterId::Chapter2);
    EXPECT_EQ(World.Get<CUserGlobalVariables>().GetOrCreate(EGlobalVariable::EnableWeaponTrayIconScaleMarker).BoolValue(), false);
    std::vector<EContractId> contractProgress;
    // Any handler the world has for this request is removed first, so the one added next gets the
    // requests alone. This is done after the chapter was won, so only progress from the later
    // mission is recorded.
    World.Bus.ClearTask<CAddContractProgressRequest>();
    World.Bus.AddTaskHandler<CAddContractProgressRequest>([&](const CAddContractProgressRequest& request)
                                                          { contractProgress.push_back(request.Id); });
    Events.clear();

    // Chapter 1 is complete and the player is already on chapter 2, yet even a grinding win in
    // chapter 1 runs the completion again: one more contract step and two chapter signals, with
    // the player staying on chapter 2.
    Campaign().CompleteMission(EChapterId::Chapter1, EMissionType::Grinding, 0);

    EXPECT_EQ(contractProgress, std::vector<EContractId>{EContractId::CompleteChapter});
    EXPECT_EQ(Events, (std::vector<std::string>{"chapter changed", "chapter changed"}));
    EXPECT_EQ(Campaign().LastPlayedChapterId(), EChapterId::Chapter2);
    // An index the chapter does not have throws and is not passed over in silence.
    EXPECT_THROW(Campaign().CompleteMission(EChapterId::Chapter1, EMissionType::Normal, 999), std::out_of_range);
}

TEST_F(CCampaignTest, TheNextMissionIsTheFirstNotYetWonOfTheChapterThePlayerIsOn)
{
    World.Start();
    const auto& first = Campaign().GetChapter(EChapterId::Chapter1)->GetCampaignMissions();
    EXPECT_EQ(Campaign().GetNextCampaignMission(), first.front());
    // Wins the missions at positions 0 to 2, which leaves position 3 as the first one open.
    MorvikTest::WinCampaignMissions(Campaign(), 3);
    EXPECT_EQ(Campaign().GetNextCampaignMission(), first[3]);
    // A mission won again, or a defend mission, moves nothing on.
    Campaign().CompleteMission(EChapterId::Chapter1, first[1]->Type(), first[1]->Index());
    Campaign().CompleteMission(EChapterId::Chapter1, EMissionType::Grinding, 0);
    EXPECT_EQ(Campaign().GetNextCampaignMission(), first[3]);

    CompleteChapter(EChapterId::Chapter1);
    const auto next = Campaign().GetNextCampaignMission();
    EXPECT_EQ(next, Campaign().GetChapter(EChapterId::Chapter2)->GetCampaignMissions().front());
    // The chapter named in the mission's config and the campaign's own idea of the current chapter
    // must agree once the player has moved on.
    EXPECT_EQ(next->GetServerConfig().ParentChapter().ChapterId(), Campaign().LastPlayedChapterId());
}

TEST_F(CCampaignTest, ThePlayerChoosesThreeLocationsAndTheFifthFillsItself)
{
    // Variant 1 turns the location choice on. It is set before Start so that the player is created
    // with it.
    World.Remote.Overrides[ERemoteConfigKey::CampaignLocationChoiceVariant] = "1";
    World.Start();
    // The order has gaps from the beginning, but a choice is pending only when chapter 1 is won
    // and chapter 2 needs a place.
    EXPECT_TRUE(Campaign().IsLocationOrderIncomplete());
    EXPECT_FALSE(Campaign().IsLocationChoicePending());
    CompleteChapter(EChapterId::Chapter1);
    ASSERT_TRUE(Campaign().IsLocationChoiceDialogPending());
    // Iraq already holds slot 0, so four of the five locations are left and picking Iraq again is
    // refused.
    EXPECT_EQ(Campaign().GetAvailableLocations().size(), 4u);
    EXPECT_FALSE(Campaign().TryChooseNextLocation(EMissionLocationId::Iraq));

    Record<CCampaignLocationChosenSignal>("chosen");
    // The two arrays run side by side: picks[i] is the place for chapters[i], so the picks fill
    // slots 1 to 3.
    const EMissionLocationId picks[] = {EMissionLocationId::Europe, EMissionLocationId::Siberia, EMissionLocationId::Afghanistan};
    const EChapterId chapters[] = {EChapterId::Chapter2, EChapterId::Chapter3, EChapterId::Chapter4};
    for (int i = 0; i < 3; ++i)
    {
        // One round per chapter: the choice is open because the chapter before was won, the pick
        // closes it, and winning the chapter opens the next choice. After chapter 4 none opens, as
        // a single location is left.
        ASSERT_TRUE(Campaign().IsLocationChoiceDialogPending()) << i;
        ASSERT_TRUE(Campaign().TryChooseNextLocation(picks[i])) << i;
        EXPECT_EQ(Campaign().GetChapter(chapters[i])->LocationId(), picks[i]);
        EXPECT_FALSE(Campaign().IsLocationChoicePending());
        CompleteChapter(chapters[i]);
    }

    // Three picks give three signals. The location that fills itself in is not announced as
    // chosen.
    EXPECT_EQ(Events.size(), 3u);
    // With four places taken, South America is the only one left and goes to slot 4, which is
    // chapter 5's.
    EXPECT_EQ(Campaign().ChosenLocationSlots(),
              (std::vector<EMissionLocationId>{EMissionLocationId::Iraq, EMissionLocationId::Europe, EMissionLocationId::Siberia,
                                               EMissionLocationId::Afghanistan, EMissionLocationId::SouthAmerica}));
    EXPECT_FALSE(Campaign().IsLocationOrderIncomplete());
    EXPECT_FALSE(Campaign().IsLocationChoicePending());
    EXPECT_EQ(Campaign().GetChapter(EChapterId::Chapter5)->LocationId(), EMissionLocationId::SouthAmerica);
}

TEST_F(CCampaignTest, AChapterAlreadyPlayedHasNoChoicePendingAndAVeteranIsLockedOutOfTheChoice)
{
    World.Remote.Overrides[ERemoteConfigKey::CampaignLocationChoiceVariant] = "1";
    auto data = std::make_shared<SUserData>();
    SPlayModesRecord playModes;
    // Slot 1, chapter 2's, is empty, but chapter 2 was played already.
    playModes.CampaignPlayMode.ChosenLocations = {EMissionLocationId::Iraq, EMissionLocationId::None, EMissionLocationId::Europe};
    // One won mission is enough for chapter 2 to count as played. Its place can no longer be
    // chosen, even though its slot is empty.
    playModes.CampaignPlayMode.Chapters = {
        {EChapterId::Chapter1, true, true, 13, std::vector<SMissionRecord>(13, {0, true}), std::vector<SMissionRecord>(13, {0, true}), {}},
        {EChapterId::Chapter2, true, false, 13, std::vector<SMissionRecord>(1, {0, true}), {}, {}}};
    data->PlayModesData = playModes;
    World.Start(data);
    // The gap does not shut this player out of the choice campaign. It only means that nothing is
    // asked about the chapter already begun.
    EXPECT_TRUE(World.Get<CCampaignLocationChoiceProvider>().IsChoiceCampaignActive());
    EXPECT_FALSE(Campaign().IsLocationChoicePending());

    // Slot 0 alone and chapter 3 unlocked: a player from before the choice.
    playModes.CampaignPlayMode.ChosenLocations = {EMissionLocationId::Iraq};
    playModes.CampaignPlayMode.Chapters[1] = {EChapterId::Chapter2, true, true, 13, {}, {}, {}};
    playModes.CampaignPlayMode.Chapters.push_back({EChapterId::Chapter3, true, false, 13, {}, {}, {}});
    // The player's data holds its own copy of the record, so the changed one must be assigned
    // again before Setup reads it.
    data->PlayModesData = playModes;
    // Setup runs on the same player for whom the choice was active a moment ago, so the new record
    // must also be able to switch it off.
    World.Get<CUser>().Setup(data.get());
    EXPECT_FALSE(World.Get<CCampaignLocationChoiceProvider>().IsChoiceCampaignActive());
    EXPECT_FALSE(Campaign().IsLocationOrderIncomplete());
    const auto& chapter3 = *Campaign().GetChapter(EChapterId::Chapter3);
    // Compares addresses: with the choice off, chapter 3 must use the very config object that the
    // chapter variant selects, and not just an equal one.
    EXPECT_EQ(&chapter3.MissionsConfig(), &chapter3.Config().GetChapterMissionsConfig(World.Get<CChapterVariantProvider>().GetVariant()));
}

TEST_F(CCampaignTest, DuelStarsDoubleOnTheFirstWinOfEachServerDay)
{
    World.Start();
    CDuel& duel = World.Get<CUserPlayModes>().GetDuel();
    EXPECT_EQ(duel.GetCountStars(true), 5) << "server time unknown";
    EXPECT_EQ(duel.GetCountStars(false), 5) << "a new player's loss";
    // Before any duel is played the map is fixed. At the end of the test it may be any map in the
    // table, so only membership is checked.
    EXPECT_EQ(duel.GetRandomDuelMapId(), CDuelConfig::FirstDuelMap);
    World.Connect(CPlayerWorld::StartUnixMs + 3'600'000);
    EXPECT_EQ(duel.GetCountStars(true), 5) << "new players do not double";
    // The win uses up today's double, and with the raised play count the player is no longer new.
    // A loss now gives 0 stars instead of 5, and a win stays at 5.
    duel.RecordWin();
    World.Get<CUserGlobalVariables>().IncrementValue(EGlobalVariable::DuelPlayCount);

    EXPECT_EQ(duel.GetCountStars(false), 0);
    EXPECT_EQ(duel.GetCountStars(true), 5) << "already won today";
    // The win was recorded one hour after the world's start, and this moves on 23 hours. Less than
    // a full day has passed since the win, yet the stars double, so the rule follows the UTC date
    // and not the hours since the last win.
    World.Advance(23 * 3'600'000LL);
    EXPECT_EQ(duel.GetCountStars(true), 10) << "the next UTC day";
    duel.RecordWin();
    EXPECT_EQ(duel.GetCountStars(true), 5);
    const auto& maps = World.Tables.PlayModes.GetGameMode<CDuelConfigBase>(EPlayModeId::Duel)->DuelMaps();
    EXPECT_NE(std::find(maps.begin(), maps.end(), duel.GetRandomDuelMapId()), maps.end());
}

TEST_F(CCampaignTest, UnclaimedRewardsAndPlayModeLookups)
{
    World.Start();
    auto& rewards = World.Get<CUnclaimedMissionRewards>();
    int changes = 0;
    World.Bus.Subscribe<CMissionUnclaimedRewardsChangedSignal>([&changes](const auto&) { ++changes; });

    // An empty stored list is read as no rewards at all, so callers see an empty optional and not
    // a list without entries.
    const CUnclaimedMissionRewards::CRewards empty;
    rewards.Setup(&empty);
    EXPECT_FALSE(rewards.UnclaimedMissionRewards().has_value());
    const CUnclaimedMissionRewards::CRewards stored{CConsumableValueEntity::SoftCurrency(40)};
    rewards.Setup(&stored);
    EXPECT_TRUE(rewards.HasUnclaimedReward());
    // Setup only loads what was saved and must stay silent, even after two calls. SetRewards is
    // the change that gets announced, clearing included.
    EXPECT_EQ(changes, 0);
    rewards.SetRewards(std::nullopt);
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(rewards.HasUnclaimedReward());

    auto& playModes = World.Get<CUserPlayModes>();
    // Two separate failures: a mode that cannot be found throws out_of_range, while one that
    // exists but is asked for as the wrong type throws a cast error.
    EXPECT_THROW((void)playModes.GetPlayMode<CCampaign>(EPlayModeId::SideJob), std::out_of_range);
    EXPECT_THROW((void)playModes.GetPlayMode<CDuel>(EPlayModeId::Campaign), Platform::CCastError);
}

TEST_F(CCampaignTest, ADefendMissionPaysAsTheMissionBeforeTheLastOpenOneAndAtAChaptersStartAsThePreviousChaptersLast)
{
    World.Start();
    // Turns a missing mission into the pair None and -1, so that it shows up as a failed
    // comparison and not as access to an empty optional.
    auto paid = [this](EChapterId id)
    {
        const auto mission = Campaign().GetGrindingRewardMission(id);
        return mission ? std::pair(mission->ChapterId, mission->Index) : std::pair(EChapterId::None, -1);
    };
    // With nothing won there is no earlier mission, and chapter 1 has no chapter before it to fall
    // back on. It pays as its own first mission.
    EXPECT_EQ(paid(EChapterId::Chapter1), std::pair(EChapterId::Chapter1, 0));
    const auto& missions = Campaign().GetChapter(EChapterId::Chapter1)->GetCampaignMissions();
    // The cases go up to six wins and rely on a boss at position 4. If the mission table changes,
    // these asserts stop the test before the cases give misleading results.
    ASSERT_GT(missions.size(), 6u);
    ASSERT_EQ(missions[4]->Type(), EMissionType::Bosses);
    // Missions won in order, and the mission a defend then pays as: the boss opens beside the mission before it and
    // counts as the last open one until it is beaten.
    const std::vector<std::pair<std::size_t, int>> cases{{1, 0}, {2, 1}, {3, 3}, {4, 3}, {5, 4}, {6, 5}};
    // Runs on across the cases, so each case wins only the missions it still lacks.
    std::size_t won = 0;
    for (const auto& [wins, index] : cases)
    {
        for (; won < wins; ++won)
        {
            Campaign().CompleteMission(EChapterId::Chapter1, missions[won]->Type(), missions[won]->Index());
        }
        // After 2 wins the last open mission is 2, so 1 pays. After 3 wins both mission 3 and the
        // boss at 4 are open, so 3 pays. After 4 wins the boss is still the last open one and 3
        // pays again. Beating it opens 5, and 4 pays.
        EXPECT_EQ(paid(EChapterId::Chapter1), std::pair(EChapterId::Chapter1, index)) << wins << " won";
    }
    CompleteChapter(EChapterId::Chapter1);
    // Chapter 2 has no win yet, so the last mission of chapter 1 pays. Indexes begin at 0, hence
    // size minus 1.
    EXPECT_EQ(paid(EChapterId::Chapter2), std::pair(EChapterId::Chapter1, static_cast<int>(missions.size()) - 1));
    const auto& next = Campaign().GetChapter(EChapterId::Chapter2)->GetCampaignMissions();
    Campaign().CompleteMission(EChapterId::Chapter2, next[0]->Type(), next[0]->Index());
    Campaign().CompleteMission(EChapterId::Chapter2, next[1]->Type(), next[1]->Index());
    // Once chapter 2 has wins of its own the fallback ends: two wins open mission 2, and the one
    // before it, index 1, pays.
    EXPECT_EQ(paid(EChapterId::Chapter2), std::pair(EChapterId::Chapter2, 1));
    // None is no chapter, and asking for it gives an empty result instead of throwing.
    EXPECT_FALSE(Campaign().GetGrindingRewardMission(EChapterId::None).has_value());
}
