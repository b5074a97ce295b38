/*
 * Plays thirty simulated days of one player through the league, the headshot event and the weekly
 * live events, then checks the tallies and a save round trip. The fixture listens on the world's
 * bus and counts event ends, point resets and activated instances while the test body drives the
 * clock. A day syncs with a made-up server answer, wins five missions, claims a pending headshot
 * result and waits for the next morning. The final state goes through JSON into a second world,
 * whose saved form must equal that of the first.
 */
#include "data/features/headshot/HeadshotManiaConfig.h"
#include "data/records/values/RewardGeneratorDto.h"
#include "data/records/values/ValueEntityDto.h"
#include "data/values/ConsumableValueEntity.h"
#include "game/messages/economy/EconomyRequests.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/messages/economy/ProgressionSignals.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/player/campaign/Campaign.h"
#include "game/player/campaign/CampaignChapter.h"
#include "game/player/campaign/IMission.h"
#include "game/player/events/FakeEventMappings.h"
#include "game/player/leagues/LeaguePlayer.h"
#include "game/save/SavedGameData.h"
#include "support/game/CampaignWins.h"
#include "support/game/PlayerWorld.h"

#include <gtest/gtest.h>

using namespace Morvik;
using namespace ServerData;
using MorvikTest::CPlayerWorld;
using MorvikTest::Day;
using MorvikTest::Hour;
using MorvikTest::Minute;

namespace
{

/// A weekly event of the server's schedule, starting on a Monday.
CLiveEventDto WeeklyEvent(std::int64_t monday)
{
    // One reward: 5 hard currency at 50 points. PlayMission announces 20 points per call, so the
    // announced sum passes the threshold at the third mission (60).
    std::vector<CLiveEventProgressRewardDto> rewards;
    rewards.emplace_back(
        50, std::make_shared<CConstantRewardGeneratorDto>(std::make_shared<CConsumableValueEntityDto>(EValueEntity::HardCurrency, 5)));
    // The four times run from a day before monday to an hour before the next monday. The following
    // week's first time, its monday less a day, equals this week's third, so two neighbouring
    // events overlap at the weekend.
    return CLiveEventDto(ELiveEvent::BlacklistEvent, 0, 0, monday - Day, monday, monday + 6 * Day, monday + 7 * Day - Hour,
                         std::move(rewards));
}

/// A month of one player's mornings with the competitions running: the headshot event on the device clock, the
/// league's daily tables, and the server's weekly live events; the game is saved and read back at the end.
class CMonthOfEventsTest : public testing::Test
{
protected:
    // Overrides and subscriptions are set before Start, so the world starts with them in place and
    // signals sent while starting are counted too. Connect follows once the world runs.
    CMonthOfEventsTest()
    {
        World.Remote.Overrides[ERemoteConfigKey::LeagueUnlockLevel] = "5";
        World.Remote.Overrides[ERemoteConfigKey::LiveEventsEnabled] = "true";
        World.Bus.Subscribe<CFakeEventEndSignal>([this](const auto&) { ++HeadshotEventEnds; });
        World.Bus.Subscribe<CLiveEventsStateChangedSignal>(
            [this](const CLiveEventsStateChangedSignal& signal)
            {
                // The signal reports both directions of the change; only activations are kept, and
                // the event is dereferenced only for them.
                if (signal.IsActive)
                {
                    ActivatedInstances.push_back(signal.LiveEvent->InstanceId());
                }
            });
        World.Bus.Subscribe<CEntitiesSpendSignal>(
            [this](const CEntitiesSpendSignal& signal)
            {
                // Spending has other sources as well, so the source is checked to count nothing
                // but the resets of live event points.
                if (signal.Source == EEntityModificationSource::LiveEventPointsReset)
                {
                    ++PointResets;
                }
            });
        World.Start();
        World.Connect(OrvaneEngine::CUnixTime::TimestampInMs());
    }

    // Wins one campaign mission, then announces its gains on the bus by hand. Five calls a day
    // give 15 stars, 100 event points and, while the headshot event is active, 20 headshots.
    void PlayMission()
    {
        CCampaign& campaign = World.Get<CUserPlayModes>().GetCampaign();
        MorvikTest::WinCampaignMissions(campaign, 1);
        World.Bus.Send(CEntitiesGainedSignal(EEntityModificationSource::None, "", CConsumableValueEntity::Stars(3)));
        World.Bus.Send(CEntitiesGainedSignal(EEntityModificationSource::None, "", CConsumableValueEntity::EventPoint(20)));
        auto& fake = World.Get<CUserFakeEvents>().HeadshotMania();
        if (fake.IsEventActive())
        {
            World.Bus.ProcessTask(CAddHeadshotManiaHeadshotCountRequest(4));
        }
    }

    /// The server's answer of the moment: the events of this week and the next.
    void SyncWithServer()
    {
        const std::int64_t now = OrvaneEngine::CUnixTime::TimestampInMs();
        // Integer division drops the part of the week already gone: on day 9 the quotient is 1,
        // giving the start plus 7 days. This relies on StartUnixMs being a Monday and on now not
        // lying before it.
        const std::int64_t monday = CPlayerWorld::StartUnixMs + (now - CPlayerWorld::StartUnixMs) / (7 * Day) * 7 * Day;
        const auto current = WeeklyEvent(monday);
        const auto next = WeeklyEvent(monday + 7 * Day);
        const CLiveEventsDto answer(std::vector<CLiveEventDto>{current, next}, std::vector<CLiveEventDataDto>{},
                                    std::vector<CLiveEventDataDto>{}, CLiveEventExtensions::GetInstanceId(current));
        World.Get<CUserLiveEvents>().Sync(&answer);
    }

    /// Steps the clocks in quarter hours; the handler works on each step as the running game would.
    void Wait(std::int64_t ms)
    {
        auto& handler = World.Get<CHeadshotManiaEventHandler>();
        // The last step is cut to what remains, so the clock moves by exactly ms: 20 minutes
        // become steps of 15 and 5. Zero or less makes no step.
        for (std::int64_t waited = 0; waited < ms; waited += 15 * Minute)
        {
            World.Advance(std::min<std::int64_t>(15 * Minute, ms - waited));
            // Frame advances by one full refresh interval before the call, so successive ticks are
            // never closer together than the handler's refresh rate.
            handler.Tick(Frame += CHeadshotManiaEventHandler::EventRefreshRateInFrames);
        }
    }

    CPlayerWorld World;
    // Kept across calls of Wait, so the frame number keeps rising through the whole test.
    std::int64_t Frame = 0;
    int HeadshotEventEnds = 0;
    int PointResets = 0;
    std::vector<std::string> ActivatedInstances;
};

} // namespace

TEST_F(CMonthOfEventsTest, ThirtyDaysOfCompetitions)
{
    auto& leagues = World.Get<CUserLeagues>();
    auto& fake = World.Get<CUserFakeEvents>().HeadshotMania();
    // Puts the first sync eight hours after the start. The waits in one turn of the loop add up to
    // 24 hours (5 times 20 minutes, then the rest), so later syncs come at the same hour.
    Wait(8 * Hour);
    std::int64_t lastGeneration = 0;
    int rankUps = 0;
    World.Bus.Subscribe<CLeagueRankUpSignal>([&rankUps](const auto&) { ++rankUps; });

    for (int day = 0; day < 30; ++day)
    {
        SCOPED_TRACE(day);
        World.Bus.Send(CGameModeLoadedSignal());
        SyncWithServer();
        // Zero means no league table has been generated yet, so the first mornings may pass
        // without a check.
        if (leagues.LeagueGenerationTime() != 0)
        {
            EXPECT_GT(leagues.LeagueGenerationTime(), lastGeneration) << "the table is today's";
            lastGeneration = leagues.LeagueGenerationTime();
        }
        for (int i = 0; i < 5; ++i)
        {
            PlayMission();
            Wait(20 * Minute);
        }
        // The claim is sent only when results are pending, after the day's missions; the next
        // cycle depends on it.
        if (fake.GetEventState() == EHeadshotManiaEventState::PendingResults)
        {
            World.Bus.Send(CFakeEventRewardsClaimedSignal());
        }
        EXPECT_EQ(leagues.OwnPlayer()->CountStars(), World.Count(EValueEntity::Star));
        Wait(24 * Hour - 100 * Minute);
    }

    // Thirty days of 30-hour events with a claim each morning and a ten-minute queue: an event ends every two days.
    EXPECT_GE(HeadshotEventEnds, 13);
    EXPECT_LE(HeadshotEventEnds, 15);
    // The cycle index moves on with the claim, not with the end: 14 ends with the last one
    // unclaimed give index 13.
    EXPECT_EQ(fake.CycleIndex(), HeadshotEventEnds - (fake.GetEventState() == EHeadshotManiaEventState::PendingResults ? 1 : 0));
    // Five weekly instances were active in turn, and each change of instance let the old points go.
    EXPECT_EQ(ActivatedInstances.size(), 5u);
    // Syncs run from day 0 to day 29, and 29 / 7 = 4, so weeks 0 to 4 are seen. The first has no
    // predecessor, which leaves four changes.
    EXPECT_EQ(PointResets, 4);
    EXPECT_GE(rankUps, 2);
    EXPECT_NE(leagues.OwnPlayer()->LeagueId(), ELeagueRankId::Bronze);

    // The player comes back from the file as they are.
    const CSavedGameData file{CSavedGameData::CurrentSaveVersion, World.Snapshot(), {}};
    const CSavedGameData reread = CSavedGameData::FromJson(file.ToJson());
    // The second world begins at the present simulated time and shares the first one's scheduler.
    // It gets the same overrides before Start, so differences can come only from the saved data.
    CPlayerWorld second(OrvaneEngine::CUnixTime::TimestampInMs(), {}, &World.Scheduler);
    second.Remote.Overrides = World.Remote.Overrides;
    second.Start(std::make_shared<SUserData>(*reread.UserData));
    const auto& mapper = World.Get<OrvaneEngine::IMapper>();
    // Both sides are mapped to their saved form and compared as JSON. The extra parentheses keep
    // the template commas from splitting the macro's arguments.
    EXPECT_EQ((mapper.Map<CUserLeagues, CSavedLeaguesData>(second.Get<CUserLeagues>()).ToJson()),
              (mapper.Map<CUserLeagues, CSavedLeaguesData>(leagues).ToJson()));
    EXPECT_EQ((mapper.Map<CUserLiveEvents, CSavedLiveEventsData>(second.Get<CUserLiveEvents>()).ToJson()),
              (mapper.Map<CUserLiveEvents, CSavedLiveEventsData>(World.Get<CUserLiveEvents>()).ToJson()));
    EXPECT_EQ(FakeEventMappings::ToSaved(second.Get<CUserFakeEvents>().HeadshotMania(), World.Get<OrvaneEngine::IMapper>()),
              FakeEventMappings::ToSaved(fake, World.Get<OrvaneEngine::IMapper>()));
    // Day 30 lies inside the fifth week, so both worlds have an active event to dereference here.
    EXPECT_EQ(second.Get<CUserLiveEvents>().ActiveEvent()->InstanceId(), World.Get<CUserLiveEvents>().ActiveEvent()->InstanceId());
}
