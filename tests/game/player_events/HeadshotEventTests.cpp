/*
 * Tests the headshot event from its first start through running, results and queue to the next
 * cycle, along with its leaderboard, milestones, prizes and save records. The handler drives the
 * state and acts on working frames, so a test changes the missions, the clock or the remote
 * settings first and then calls Work to see the effect. Headshots come in as a request on the bus
 * and claimed prizes as a signal. The leaderboard tests need no world and drive the board
 * directly.
 */
#include "platform/core/Sort.h"
#include "data/features/headshot/HeadshotManiaConfig.h"
#include "data/values/ConsumableValueEntity.h"
#include "data/values/EGlobalVariable.h"
#include "data/values/TagValueEntity.h"
#include "game/messages/economy/EconomyRequests.h"
#include "game/messages/economy/ProgressionSignals.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/player/campaign/Campaign.h"
#include "game/player/campaign/CampaignChapter.h"
#include "game/player/campaign/IMission.h"
#include "game/player/events/FakeEventMappings.h"
#include "game/player/globals/UserGlobalVariables.h"
#include "game/save/SavedGameData.h"
#include "support/LogCapture.h"
#include "support/game/CampaignWins.h"
#include "support/game/PlayerWorld.h"

#include <gtest/gtest.h>

using namespace Morvik;
using namespace ServerData;
using MorvikTest::CPlayerWorld;

namespace
{

class CHeadshotEventTest : public testing::Test
{
protected:
    CHeadshotEventTest()
    {
        // Counts the end signals, so a test can tell that an event's end was announced exactly
        // once.
        World.Bus.Subscribe<CFakeEventEndSignal>([this](const auto&) { ++Ends; });
    }

    CHeadshotManiaEventHandler& Handler() { return World.Get<CHeadshotManiaEventHandler>(); }
    CHeadshotManiaFakeEvent& Event() { return World.Get<CUserFakeEvents>().HeadshotMania(); }
    const OrvaneEngine::IMapper& Mapper() { return World.Get<OrvaneEngine::IMapper>(); }

    // Adds wins to those the campaign already has, so 9 and then 1 make 10. The world is a
    // parameter because some tests prepare a second player.
    void PlayMissions(CPlayerWorld& world, int count)
    {
        CCampaign& campaign = world.Get<CUserPlayModes>().GetCampaign();
        MorvikTest::WinCampaignMissions(campaign, count);
    }

    /// One working frame of the handler.
    void Work() { Handler().Tick(Frame += CHeadshotManiaEventHandler::EventRefreshRateInFrames); }

    // Brings the fixture's world to a running event. Remote settings that must hold from the start
    // are overridden before this call. It returns void because ASSERT_EQ can only be used in a
    // function that returns nothing.
    void StartEvent()
    {
        World.Start();
        PlayMissions(World, 10);
        Work();
        ASSERT_EQ(Event().GetEventState(), EHeadshotManiaEventState::Active);
    }

    CPlayerWorld World;
    // Grows by the handler's refresh interval in Work, so the frames passed there are multiples of
    // it. Frame + 1 gives a frame between two working ones.
    std::int64_t Frame = 0;
    int Ends = 0;
};

} // namespace

TEST_F(CHeadshotEventTest, TheFirstEventStartsOnceTenCampaignMissionsAreDone)
{
    World.Start();
    PlayMissions(World, 9);
    // Several working frames, so that the missing tenth mission is shown to be what holds the
    // event back, not a frame that was skipped.
    for (int i = 0; i < 3; ++i)
    {
        Work();
    }
    EXPECT_EQ(Event().GetEventState(), EHeadshotManiaEventState::NotInitialized);
    EXPECT_FALSE(World.Get<CUserFakeEvents>().HeadshotEventLeaderboardPosition());

    PlayMissions(World, 1);
    // The frame the handler takes over works whatever its number.
    Handler().Tick(Frame + 1);
    EXPECT_EQ(Event().GetEventState(), EHeadshotManiaEventState::Active);
    const auto& board = Event().Leaderboard();
    // The board is filled up to the configured size as soon as the event starts, with the player
    // already on it.
    ASSERT_EQ(static_cast<int>(board.Positions().size()), Event().Config().Leaderboard().TotalPositions());
    ASSERT_TRUE(board.PlayerPosition());
    EXPECT_EQ(Event().CurrentStateTotalDurationInSeconds(), CHeadshotManiaConfig::EventDuration().InSeconds);
    // Soft and hard currency and the rifle of the first cycle.
    ASSERT_EQ(Event().PrizePoolRewards().size(), 3u);
    // The rifle stands behind the two currencies, at index 2. Later checks of the pool rely on the
    // same order.
    EXPECT_EQ(Event().PrizePoolRewards()[2]->Id(), EValueEntity::SRS96) << "weapon variant 2 takes offset 1";
    for (std::size_t i = 1; i < board.Positions().size(); ++i)
    {
        // Rows run from the highest count to the lowest, equal counts allowed, and positions count
        // from 1 while the index counts from 0.
        EXPECT_GE(board.Positions()[i - 1]->HeadshotCount(), board.Positions()[i]->HeadshotCount());
        EXPECT_EQ(board.Positions()[i]->Position(), static_cast<int>(i) + 1);
    }
}

TEST_F(CHeadshotEventTest, APlayerSetWithTenMissionsDoneStartsTheEventAtTheNextFrame)
{
    // A separate world earns the ten missions, and its snapshot then serves as the record of a
    // restored account.
    CPlayerWorld played(CPlayerWorld::StartUnixMs, {}, &World.Scheduler);
    played.Start();
    PlayMissions(played, 10);
    const SUserData record = played.Snapshot();

    World.Start();
    // The handler has already looked at a player without missions, so the later start must come
    // from the new record and not from the handler's first look.
    Work();
    Work();
    ASSERT_EQ(Event().GetEventState(), EHeadshotManiaEventState::NotInitialized);
    // The missions arrive with the player's record (a restored account), not one by one.
    World.Get<CUser>().Setup(&record);
    // This frame is no multiple of the interval, so the start does not have to wait for the next
    // working frame.
    Handler().Tick(Frame + 1);
    EXPECT_EQ(Event().GetEventState(), EHeadshotManiaEventState::Active);
}

TEST_F(CHeadshotEventTest, AnEventRunsEndsAndQueuesForTheNext)
{
    // Set before the event runs, so the queue lasts 60 minutes and the two steps of 30 minutes
    // below land on its middle and its end.
    World.Remote.Overrides[ERemoteConfigKey::HeadshotManiaQueueMinutes] = "60";
    StartEvent();
    // Read while the event is active, so this is the moment at which the results are due.
    const auto end = Event().NextStateStartTime().InSeconds;

    World.Get<CUserOwnedValueEntities>();
    // The request goes through the bus, as in play, and reaches the player's row on the board.
    World.Bus.ProcessTask(CAddHeadshotManiaHeadshotCountRequest(7));
    EXPECT_EQ(Event().Leaderboard().PlayerPosition()->HeadshotCount(), 7);

    // The bots climb while it runs and reach their final scores by the end.
    Platform::CDeviceClock::Advance(std::chrono::seconds(end - Event().CurrentStateStartTime().InSeconds));
    Work();
    EXPECT_EQ(Ends, 1);
    EXPECT_EQ(Event().GetEventState(), EHeadshotManiaEventState::PendingResults);
    for (const auto& row : Event().Leaderboard().Positions())
    {
        // Standard bots follow a line that ends at their final score. Competitive ones answer the
        // player instead, so they are left out of this check.
        if (!row->IsPlayer() && row->BotType() == EFakeEventBotType::Standard)
        {
            EXPECT_EQ(row->HeadshotCount(), row->FinalHeadShotCount());
        }
    }

    Work();
    EXPECT_EQ(Event().GetEventState(), EHeadshotManiaEventState::PendingResults) << "waits for the prize to be claimed";
    // The signal alone is not checked for a change of state; the working frame after it moves the
    // event into the queue.
    World.Bus.Send(CFakeEventRewardsClaimedSignal());
    Work();
    EXPECT_EQ(Event().GetEventState(), EHeadshotManiaEventState::InQueue);
    // The cycle advances on entering the queue and not at the next start: it is still 1 when the
    // second event becomes active below.
    EXPECT_EQ(Event().CycleIndex(), 1);
    EXPECT_TRUE(Event().Leaderboard().Positions().empty());
    const int initial = Event().InitialQueuePosition();
    EXPECT_GE(initial, 2300);
    EXPECT_LE(initial, 2700);

    Platform::CDeviceClock::Advance(std::chrono::minutes(30));
    Work();
    // Half of the 60 minutes has passed, so half of the first place is left, rounded down: from
    // 2501 it would be 1250.
    EXPECT_EQ(Event().QueuePosition(), initial / 2);
    // Saved and read back, the queue goes on falling from its first place.
    const CSavedHeadshotManiaData saved = FakeEventMappings::ToSaved(Event(), Mapper());
    // The saved record holds the first place and not the current one. Were the current one saved
    // as the first, the fall would start over from a lower place after loading.
    EXPECT_EQ(saved.InitialQueuePosition, initial);

    auto& variables = World.Get<CUserGlobalVariables>();
    // Both flags are set during the queue so that the next start shows which one it resets.
    variables.SetVariable(EGlobalVariable::HeadshotEventVisited, true);
    variables.SetVariable(EGlobalVariable::HeadshotEventPopUpSeen, true);
    Platform::CDeviceClock::Advance(std::chrono::minutes(30));
    Work();
    EXPECT_EQ(Event().GetEventState(), EHeadshotManiaEventState::Active);
    EXPECT_EQ(Event().CycleIndex(), 1);
    EXPECT_FALSE(variables.GetOrCreate(EGlobalVariable::HeadshotEventVisited).BoolValue()) << "the first layout's dialog, once a cycle";
    EXPECT_TRUE(variables.GetOrCreate(EGlobalVariable::HeadshotEventPopUpSeen).BoolValue())
        << "the second layout's dialog, once in a player's life";
    // The rifle follows the cycle index, so cycle 1 offers another one than cycle 0.
    EXPECT_EQ(Event().PrizePoolRewards()[2]->Id(), EValueEntity::Headsplitter_SPX20) << "the next cycle's rifle";
}

TEST_F(CHeadshotEventTest, AQueueOfNoLengthStartsTheNextEventAtOnceAndTheSwitchOnlyStopsNewEvents)
{
    World.Remote.Overrides[ERemoteConfigKey::HeadshotManiaQueueMinutes] = "0";
    StartEvent();
    // Switched off while the event is already running, so the steps below show what the switch
    // leaves alone and what it stops.
    World.Remote.Overrides[ERemoteConfigKey::HeadshotManiaEvent] = "false";
    Platform::CDeviceClock::Advance(std::chrono::seconds(Event().CurrentStateTotalDurationInSeconds()));
    Work();
    EXPECT_EQ(Event().GetEventState(), EHeadshotManiaEventState::PendingResults) << "a running event still ends";
    World.Bus.Send(CFakeEventRewardsClaimedSignal());
    Work();
    // With a queue of no length the claim would lead straight into a new event. The switch
    // prevents that, and the event falls back to its state before the first start.
    EXPECT_EQ(Event().GetEventState(), EHeadshotManiaEventState::NotInitialized);
    World.Remote.Overrides[ERemoteConfigKey::HeadshotManiaEvent] = "true";
    // Switched on again, the next working frame starts an event without any further signal.
    Work();
    EXPECT_EQ(Event().GetEventState(), EHeadshotManiaEventState::Active);
}

TEST_F(CHeadshotEventTest, RemoteConfigurationOnlyShortensARunningEvent)
{
    StartEvent();
    const auto full = Event().CurrentStateTotalDurationInSeconds();
    World.Remote.Overrides[ERemoteConfigKey::HeadshotManiaEventDurationMinutes] = "3000";
    World.Bus.Send(CRemoteConfigFetchedSignal());
    // A duration of 3000 minutes arrives during the event and leaves its length as it was at the
    // start.
    EXPECT_EQ(Event().CurrentStateTotalDurationInSeconds(), full);
    World.Remote.Overrides[ERemoteConfigKey::HeadshotManiaEventDurationMinutes] = "60";
    World.Bus.Send(CRemoteConfigFetchedSignal());
    // 60 minutes are 3600 seconds, less than the event had, so this value is taken over at once.
    EXPECT_EQ(Event().CurrentStateTotalDurationInSeconds(), 3600);
    World.Remote.Overrides.erase(ERemoteConfigKey::HeadshotManiaEventDurationMinutes);
    World.Bus.Send(CRemoteConfigFetchedSignal());
}

TEST_F(CHeadshotEventTest, ARestoredEventIsSavedUnchangedUntilTheHandlerTakesItOver)
{
    CSavedHeadshotManiaData restored;
    // A finished event whose prize is still unclaimed, in cycle 4. Losing this record in a save
    // would lose the player's prize.
    restored.EventState = EHeadshotManiaEventState::PendingResults;
    restored.CycleIndexValue = 4;
    // The world's start is in milliseconds and the record in seconds, so the event began an hour
    // ago and ended a minute ago.
    restored.StartTimeInSeconds = CPlayerWorld::StartUnixMs / 1000 - 3600;
    restored.EndTimeInSeconds = CPlayerWorld::StartUnixMs / 1000 - 60;
    restored.InitialQueuePosition = 0;
    restored.Positions = {{1, 12, true, 0, 0, -1, false, EFakeEventBotType::Standard, 0},
                          {2, 9, false, 9, 3600, 3, true, EFakeEventBotType::Competitive, 20}};
    restored.PrizePoolRewards = {CSavedEntityData::FromEntity(*CConsumableValueEntity::SoftCurrency(3000))};
    restored.LastClaimedPersonalRewardTier = 3;
    restored.LastReachedPersonalRewardTier = 4;

    // The start-up save comes before the handler's first tick.
    SUserData data = SUserData{};
    data.FakeEventsData = CSavedFakeEventsData(restored);
    World.Start(std::make_shared<SUserData>(data));
    // Until the handler has taken over, the model still looks untouched, while the snapshot must
    // write out the restored record and not this empty state.
    EXPECT_EQ(Event().GetEventState(), EHeadshotManiaEventState::NotInitialized);
    const CSavedGameData file{CSavedGameData::CurrentSaveVersion, World.Snapshot(), {}};
    const CSavedGameData reread = CSavedGameData::FromJson(file.ToJson());
    ASSERT_TRUE(reread.UserData->FakeEventsData->HeadshotMania());
    EXPECT_EQ(*reread.UserData->FakeEventsData->HeadshotMania(), restored) << "the unclaimed prize survives";

    // Once the handler has the event the record is the model's.
    PlayMissions(World, 10);
    Work();
    EXPECT_EQ(Event().GetEventState(), EHeadshotManiaEventState::PendingResults);
    // The kept record is gone once the model holds its data, so later saves are built from the
    // model.
    EXPECT_FALSE(Event().PendingRestoredRecord());
    World.Bus.Send(CFakeEventRewardsClaimedSignal());
    Work();
    const CSavedHeadshotManiaData now = FakeEventMappings::ToSaved(Event(), Mapper());
    EXPECT_EQ(now.EventState, EHeadshotManiaEventState::InQueue);
    // Entering the queue raises the restored cycle from 4 to 5 and empties the board.
    EXPECT_EQ(now.CycleIndexValue, 5);
    EXPECT_TRUE(now.Positions.empty());
}

TEST_F(CHeadshotEventTest, ARunningEventComesBackFromTheSaveFileAsItWas)
{
    StartEvent();
    // A score and a raised tier make the record differ from that of a freshly started event, so a
    // field lost on the way shows in the comparison.
    World.Bus.ProcessTask(CAddHeadshotManiaHeadshotCountRequest(11));
    Event().PersonalRewards().IncreaseCurrentTier();
    const CSavedHeadshotManiaData before = FakeEventMappings::ToSaved(Event(), Mapper());
    const CSavedGameData file{CSavedGameData::CurrentSaveVersion, World.Snapshot(), {}};
    const CSavedGameData reread = CSavedGameData::FromJson(file.ToJson());

    CPlayerWorld second(CPlayerWorld::StartUnixMs, {}, &World.Scheduler);
    second.Start(std::make_shared<SUserData>(*reread.UserData));
    PlayMissions(second, 10);
    // The first frame of a new handler works whatever its number, so 1 is enough to take the saved
    // event over.
    second.Get<CHeadshotManiaEventHandler>().Tick(1);
    // The whole records are compared, so the bots, prizes, times and tiers must come back as well
    // as the state.
    EXPECT_EQ(FakeEventMappings::ToSaved(second.Get<CUserFakeEvents>().HeadshotMania(), Mapper()), before);
}

TEST(CHeadshotManiaLeaderboardTest, RanksThePlayerAboveEqualBotsAndGrowsBotsOnTheirLine)
{
    CHeadshotManiaLeaderboard board;
    using P = CHeadshotManiaLeaderboardPosition;
    // A bot that stands at 5, a bot that grows from 0 to 100 over a time of 1000, and the player
    // with 5, put last on purpose so that sorting has to move the row.
    board.Populate({std::make_shared<P>(1, false, 5, 5, OrvaneEngine::CTimeValue(0), -1, false, EFakeEventBotType::Standard, 0),
                    std::make_shared<P>(2, false, 0, 100, OrvaneEngine::CTimeValue(1000), -1, false, EFakeEventBotType::Standard, 0),
                    std::make_shared<P>(3, true, 5, 0, OrvaneEngine::CTimeValue(0), -1, false, EFakeEventBotType::Standard, 0)});
    board.SortPositions();
    EXPECT_TRUE(board.Positions()[0]->IsPlayer());
    EXPECT_EQ(board.PlayerPosition()->Position(), 1);

    // Half of 1000 has passed, so the growing bot has half of its 100. With 50 it overtakes the
    // player and moves to index 0.
    board.RefreshLeaderboard(500);
    EXPECT_EQ(board.Positions()[0]->HeadshotCount(), 50);
    // The line gives 10 at this time, less than the 50 already reached.
    board.RefreshLeaderboard(100);
    EXPECT_EQ(board.Positions()[0]->HeadshotCount(), 50) << "bots never lose points";
    // The line carried on would give 500, so the final score of 100 is the limit.
    board.RefreshLeaderboard(5000);
    EXPECT_EQ(board.Positions()[0]->HeadshotCount(), 100) << "and stop at their final score";
}

TEST(CHeadshotManiaLeaderboardTest, CompetitiveBotsStayNearThePlayerUpToTheirCeiling)
{
    // The competitive bot's answers draw on the global random source, and a fixed seed makes them
    // the same on each run.
    Platform::CRandomSource::Global().Reseed(5);
    CHeadshotManiaLeaderboard board;
    using P = CHeadshotManiaLeaderboardPosition;
    // The bot would reach 50 on its line at time 100, but its ceiling is 20. The player starts
    // level with it at 0.
    board.Populate({std::make_shared<P>(1, true, 0, 0, OrvaneEngine::CTimeValue(0), -1, false, EFakeEventBotType::Standard, 0),
                    std::make_shared<P>(2, false, 0, 50, OrvaneEngine::CTimeValue(100), -1, false, EFakeEventBotType::Competitive, 20)});
    for (int i = 0; i < 10; ++i)
    {
        board.AddNewHeadshots(2);
        // The board has two rows that can change places, so the bot is found as the row the player
        // does not hold.
        const auto& bot = board.Positions()[board.PlayerPosition()->Position() == 1 ? 1 : 0];
        EXPECT_LE(std::abs(bot->HeadshotCount() - board.PlayerPosition()->HeadshotCount()), 5);
    }
    // Past its ceiling the bot stops answering and stops growing with time.
    const auto bot = board.Positions()[board.PlayerPosition()->Position() == 1 ? 1 : 0];
    // The pointer to the bot's row was copied above, so it still names the bot when the rows are
    // sorted again.
    const int frozen = bot->HeadshotCount();
    board.AddNewHeadshots(50);
    // At time 100 the bot's line would give 50, so an unchanged count shows that the ceiling holds
    // against time as well as against the player's headshots.
    board.RefreshLeaderboard(100);
    EXPECT_EQ(bot->HeadshotCount(), frozen);
    // A huge count stops at the largest int.
    board.AddNewHeadshots(std::numeric_limits<int>::max());
    EXPECT_EQ(board.PlayerPosition()->HeadshotCount(), std::numeric_limits<int>::max());
}

TEST_F(CHeadshotEventTest, PersonalMilestonesFollowTheMultiplierAndClaimInOrder)
{
    StartEvent();
    auto& rewards = Event().PersonalRewards();
    EXPECT_EQ(rewards.GetMaxCountKillsForTier(1), 5);
    // The list of milestones has ended by tier 12, and from there to tier 13 the need grows by
    // 100.
    EXPECT_EQ(rewards.GetMaxCountKillsForTier(12), 600) << "each tier past the list adds the endless milestone";
    EXPECT_EQ(rewards.GetMaxCountKillsForTier(13), 700);
    World.Remote.Overrides[ERemoteConfigKey::HeadshotEventKillsMultiplierPercent] = "150";
    // One and a half times 5 is 7.5, and the fraction is dropped.
    EXPECT_EQ(rewards.GetMaxCountKillsForTier(1), 7);
    World.Remote.Overrides[ERemoteConfigKey::HeadshotEventKillsMultiplierPercent] = "0";
    EXPECT_EQ(rewards.GetMaxCountKillsForTier(1), 5) << "a multiplier of 0 counts as 1";
    // Erased so that the counts below are measured against the plain milestones again.
    World.Remote.Overrides.erase(ERemoteConfigKey::HeadshotEventKillsMultiplierPercent);

    // The first tier needs 5, so 40 headshots show as no more than 5 of 5.
    EXPECT_EQ(rewards.GetCurrentKillsForTier(1, 40), 5);
    EXPECT_EQ(rewards.GetCurrentKillsForTier(3, 50), 40);
    World.Bus.ProcessTask(CAddHeadshotManiaHeadshotCountRequest(22));
    // 22 headshots complete the first three tiers, and none of them is claimed yet.
    EXPECT_EQ(rewards.GetCountPersonalRewardsForClaim(), 3);
    // Moving the current tier on marks a tier as claimed. After two moves tier 2 lies behind and
    // tier 3 is the next to claim.
    rewards.IncreaseCurrentTier();
    rewards.IncreaseCurrentTier();
    EXPECT_EQ(rewards.CurrentTier(), 3);
    EXPECT_FALSE(rewards.CanClaimRewardTier(2));
    EXPECT_TRUE(rewards.CanClaimRewardTier(3));
    rewards.UpdateReachedTier();
    // With tiers 1 to 3 complete the player is on the fourth, which becomes the last reached tier.
    EXPECT_EQ(rewards.LastReachedTier(), 4);
}

TEST_F(CHeadshotEventTest, PrizesShareThePoolByPositionAndOnlyTheFirstWinsTheRifle)
{
    StartEvent();
    auto& prizes = World.Get<CHeadshotManiaPrizeManager>();
    EXPECT_TRUE(prizes.IsValid());
    EXPECT_TRUE(prizes.CanGetWeaponReward());
    // The first place gets the two currencies and the rifle. The second gets the currencies alone.
    const auto first = prizes.GetPrizeRewards(1);
    ASSERT_EQ(first.size(), 3u);
    // A tenth of the soft currency, which the remote coefficient halves to 15,000.
    EXPECT_EQ(std::static_pointer_cast<CConsumableValueEntity>(first[0])->Count(), 1500);
    EXPECT_EQ(prizes.GetPrizeRewards(2).size(), 2u) << "position 2 never gets the rifle";
    // 0.1 percent of the hard currency rounds to 1; of a small pool it would round to nothing and be left out.
    Event().SetPrizePoolRewards({CConsumableValueEntity::HardCurrency(4)});
    EXPECT_TRUE(prizes.GetPrizeRewards(45).empty());

    // A saved pool may hold a tag that is no rifle of the table: it is no prize, logged, and the rest is still shared.
    Event().SetPrizePoolRewards({CConsumableValueEntity::HardCurrency(1000), CTagValueEntity::NoAds()});
    // Captured from here on, so only warnings raised by the calls below are looked at.
    TestSupport::CLogCapture warnings(Platform::ELogSeverity::Warning);
    EXPECT_FALSE(prizes.CanGetWeaponReward());
    // What is left is the share of the 1000 hard currency.
    EXPECT_EQ(prizes.GetPrizeRewards(1).size(), 1u);
    EXPECT_TRUE(warnings.Contains("NoAds"));
}
