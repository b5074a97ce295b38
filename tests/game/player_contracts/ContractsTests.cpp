/*
 * Covers how contract lists are made, advanced, claimed and saved. Most tests take the same steps:
 * open the feature with one campaign win, connect to a server, send the game-mode-loaded signal,
 * and then work over the bus, where requests add progress and signals report it. The fixture sets
 * the server's midnight itself, and that value decides when a new daily list is due. Weekly lists
 * come again on claiming, and live event lists follow the active run. The last test carries the
 * state through the save and the server's record into a second world.
 */
#include "game/player/contracts/Contract.h"

#include "platform/json/Json.h"
#include "engine/time/UnixTime.h"
#include "data/records/liveevents/LiveEventDto.h"
#include "data/records/liveevents/LiveEventsDto.h"
#include "data/records/user/UserDto.h"
#include "data/values/ConsumableValueEntity.h"
#include "game/messages/account/ServerSignals.h"
#include "game/messages/account/UserRequests.h"
#include "game/messages/economy/EconomyRequests.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/messages/economy/ProgressionSignals.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/player/campaign/Campaign.h"
#include "game/player/campaign/CampaignChapter.h"
#include "game/player/campaign/IMission.h"
#include "game/player/events/LiveEvent.h"
#include "game/player/events/UserLiveEvents.h"
#include "game/player/mapping/UserDtoMapping.h"
#include "game/player/progress/UserProgress.h"
#include "game/save/SavedGameData.h"
#include "support/game/CampaignWins.h"
#include "support/game/PlayerWorld.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Morvik;
using namespace ServerData;
using MorvikTest::CPlayerWorld;

namespace
{

constexpr std::int64_t DayMs = 86'400'000;

class CContractsTest : public testing::Test
{
protected:
    CContractsTest()
    {
        World.Remote.Overrides[ERemoteConfigKey::ContractsUnlockLevel] = "1";
        // Any earlier answer is removed first, so that the fixture's is the one used. The handler
        // reads ServerMidnightMs at the moment of the call, so a test starts a new server day by
        // changing the field.
        World.Bus.ClearTask<CGetServerMidnightRequest>();
        World.Bus.AddTaskHandler<CGetServerMidnightRequest, CGetServerMidnightResponse>(
            [this](const CGetServerMidnightRequest&) { return CGetServerMidnightResponse(STime(ServerMidnightMs)); });
        // Counts lists, not contracts: the first load makes the daily and the weekly list and adds
        // two.
        World.Bus.Subscribe<CContractsGeneratedSignal>([this](const auto&) { ++Generations; });
        World.Bus.Subscribe<CContractProgressChangedSignal>([this](const CContractProgressChangedSignal& signal)
                                                            { Progress.emplace_back(signal.Contract, signal.PrevProgress); });
    }

    CUserContracts& Contracts() { return World.Get<CUserContracts>(); }
    void StartUnlocked()
    {
        World.Start();
        CCampaign& campaign = World.Get<CUserPlayModes>().GetCampaign();
        MorvikTest::WinCampaignMissions(campaign, 1);
    }
    // The connection has to come first: the load signal is what makes the lists, and without a
    // connection it makes none.
    void ConnectAndLoad()
    {
        World.Connect(CPlayerWorld::StartUnixMs);
        World.Bus.Send(CGameModeLoadedSignal());
    }
    // Null when the list has no such contract. The returned pointer shares ownership, so a test
    // may keep it after the list has been replaced.
    std::shared_ptr<CContract> Find(EContractType type, EContractId id)
    {
        const auto& list = Contracts().GetContracts(type);
        const auto found = std::ranges::find_if(list, [id](const auto& contract) { return contract->Id() == id; });
        return found != list.end() ? *found : nullptr;
    }
    // With no types given, the amount goes to the daily and the weekly list alike; naming one
    // limits it to that list.
    void AddProgress(EContractId id, int amount, std::vector<EContractType> types = {})
    {
        World.Bus.ProcessTask(CAddContractProgressRequest(id, amount, std::move(types)));
    }

    CPlayerWorld World;
    std::int64_t ServerMidnightMs = CPlayerWorld::StartUnixMs + DayMs;
    int Generations = 0;
    std::vector<std::pair<std::shared_ptr<CContract>, int>> Progress;
};

} // namespace

TEST_F(CContractsTest, TheListsAreMadeOncePerServerDayAndOnlyWhileConnected)
{
    StartUnlocked();
    World.Bus.Send(CGameModeLoadedSignal());
    EXPECT_FALSE(Contracts().HasContracts());

    ConnectAndLoad();
    // The defend contracts wait for the defend tutorial.
    const auto& daily = Contracts().GetContracts(EContractType::Daily);
    // Four plain contracts and the main one, whose target of 4 is the size of the list less
    // itself.
    ASSERT_EQ(daily.size(), 5u);
    EXPECT_FALSE(Find(EContractType::Daily, EContractId::CompleteXDefendMissions));
    const auto main = Find(EContractType::Daily, EContractId::CompleteAllDailyContractsXTimes);
    ASSERT_TRUE(main && main->IsMain());
    EXPECT_EQ(main->MaxProgress(), 4);
    EXPECT_EQ(Contracts().GetContracts(EContractType::Weekly).size(), 8u);
    // The generation time is kept in seconds, while the server's midnight is set in milliseconds.
    EXPECT_EQ(Contracts().DailyContractGenerationTime(), ServerMidnightMs / 1000);
    EXPECT_EQ(World.Get<CUserGlobalVariables>().GetOrCreate(EGlobalVariable::NewContractsGenerated).BoolValue(), true);
    const int made = Generations;
    EXPECT_EQ(made, 2);

    World.Bus.Send(CGameModeLoadedSignal());
    EXPECT_EQ(Generations, made);
    ServerMidnightMs += DayMs;
    World.Bus.Send(CServerTimeMidnightSignal(STime(ServerMidnightMs)));
    // The new server day brings a daily list but leaves the weekly one, hence a single further
    // signal; the total stays at 5 + 8 = 13.
    EXPECT_EQ(Generations, made + 1);
    EXPECT_EQ(Contracts().GetGeneratedContracts().size(), 13u);
}

TEST_F(CContractsTest, ProgressStopsAtTheTargetAndACompletedContractHearsNoMore)
{
    StartUnlocked();
    ConnectAndLoad();
    // Brings the daily contract to 9 of 10 and leaves the weekly one at 0, so that the next 3
    // overshoot the first and fit the second.
    AddProgress(EContractId::GetXHeadshots, 9, {EContractType::Daily});
    const auto daily = Find(EContractType::Daily, EContractId::GetXHeadshots);
    const auto weekly = Find(EContractType::Weekly, EContractId::GetXHeadshots);
    EXPECT_EQ(daily->Progress(), 9);
    EXPECT_EQ(weekly->Progress(), 0);
    Progress.clear();

    AddProgress(EContractId::GetXHeadshots, 3);
    EXPECT_EQ(daily->Progress(), 10);
    EXPECT_TRUE(daily->CanBeClaimed());
    EXPECT_EQ(weekly->Progress(), 3);
    // The previous progress in a report is the new value less the amount asked for: 10 - 3 = 7 for
    // the daily contract and 3 - 3 = 0 for the weekly one.
    ASSERT_EQ(Progress.size(), 2u);
    EXPECT_EQ(Progress[0].first, daily);
    // Cut at the target, the previous progress it reports is lower than the real one.
    EXPECT_EQ(Progress[0].second, 7);
    EXPECT_EQ(Progress[1].second, 0);
    Progress.clear();

    // Three requests that must pass without a report: a contract already at its target, an amount
    // of zero, and an id that no present list counts.
    AddProgress(EContractId::GetXHeadshots, 1, {EContractType::Daily});
    AddProgress(EContractId::GetXHeadshots, 0);
    AddProgress(EContractId::CompleteAllEventContracts, 1);
    EXPECT_TRUE(Progress.empty());
    EXPECT_EQ(daily->GetGuid(), "Daily.GetXHeadshots.0");
}

TEST_F(CContractsTest, TheWeeklyListComesAgainOnlyOnceEveryContractOfItIsClaimed)
{
    StartUnlocked();
    ConnectAndLoad();
    // A copy of the list, not a reference, since it is compared with what the refresh leaves. The
    // vectors compare by pointer, so equal means the very same contracts.
    const auto weekly = Contracts().GetContracts(EContractType::Weekly);
    AddProgress(EContractId::CompleteChapter, 1);
    const auto chapter = Find(EContractType::Weekly, EContractId::CompleteChapter);
    ASSERT_TRUE(chapter->CanBeClaimed());
    for (const auto& contract : weekly)
    {
        // The main contract is left out, and that alone holds back the first refresh below.
        // SetAsClaimed does not ask for a reached target, so the others need no progress first.
        if (!contract->IsMain())
        {
            contract->SetAsClaimed();
        }
    }
    World.Bus.ProcessTask(CRefreshWeeklyContractsRequest());
    EXPECT_EQ(Contracts().GetContracts(EContractType::Weekly), weekly);

    Find(EContractType::Weekly, EContractId::CompleteAllWeeklyContracts)->SetAsClaimed();
    World.Bus.ProcessTask(CRefreshWeeklyContractsRequest());
    const auto& fresh = Contracts().GetContracts(EContractType::Weekly);
    EXPECT_EQ(fresh.size(), weekly.size());
    EXPECT_NE(fresh.front(), weekly.front());
    EXPECT_TRUE(std::ranges::none_of(fresh, [](const auto& contract) { return contract->IsClaimed() || contract->Progress() > 0; }));
}

TEST_F(CContractsTest, TheAnyMissionContractPaysASkipItOnlyWhileSkipItsAreOn)
{
    StartUnlocked();
    ConnectAndLoad();
    EXPECT_EQ(Find(EContractType::Weekly, EContractId::CompleteAnyMission)->Reward()->Id(), EValueEntity::SkipIts);
    World.Remote.Overrides[ERemoteConfigKey::SkipItsToggle] = "0";
    // Claiming the whole list, main contract included, lets the refresh make a new one, where the
    // switched toggle shows.
    for (const auto& contract : Contracts().GetContracts(EContractType::Weekly))
    {
        contract->SetAsClaimed();
    }
    World.Bus.ProcessTask(CRefreshWeeklyContractsRequest());
    EXPECT_EQ(Find(EContractType::Weekly, EContractId::CompleteAnyMission)->Reward()->Id(), EValueEntity::Energy);
}

TEST_F(CContractsTest, ALiveEventRunKeepsItsListAndANewRunGetsANewOne)
{
    StartUnlocked();
    const std::int64_t now = CPlayerWorld::StartUnixMs;
    auto run = std::make_shared<CLiveEvent>(ELiveEvent::ChristmasEvent, 1, 0, now, now, now + 7 * DayMs, now + 8 * DayMs,
                                            std::vector<CLiveEventProgressReward>{});
    World.Bus.Send(CLiveEventsStateChangedSignal(run, 1, true));
    const auto first = Contracts().GetContracts(EContractType::LiveEvent);
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(Contracts().LiveEventContractsGeneratedFor(), run->InstanceId());
    // The list is tied to the run's instance id, so a repeated signal for the same run leaves the
    // same contracts in place.
    World.Bus.Send(CLiveEventsStateChangedSignal(run, 1, true));
    EXPECT_EQ(Contracts().GetContracts(EContractType::LiveEvent), first);

    const std::int64_t later = now + 30 * DayMs;
    auto next = std::make_shared<CLiveEvent>(ELiveEvent::ChristmasEvent, 2, 0, later, later, later + 7 * DayMs, later + 8 * DayMs,
                                             std::vector<CLiveEventProgressReward>{});
    World.Bus.Send(CLiveEventsStateChangedSignal(next, 1, true));
    EXPECT_NE(Contracts().GetContracts(EContractType::LiveEvent).front(), first.front());
    // Reporting the run with false takes the list away, together with the id it was made for.
    World.Bus.Send(CLiveEventsStateChangedSignal(next, 1, false));
    EXPECT_TRUE(Contracts().GetContracts(EContractType::LiveEvent).empty());
    EXPECT_FALSE(Contracts().LiveEventContractsGeneratedFor());
}

TEST_F(CContractsTest, TheBlacklistsContractsCountNothingUntilItsTutorialIsDoneWhereTheHolidaysCountAtOnce)
{
    World.Remote.Overrides[ERemoteConfigKey::LiveEventsEnabled] = "true";
    World.Bus.Send(CRemoteConfigFetchedSignal{});
    StartUnlocked();
    ConnectAndLoad();
    // The holiday goes first, while the blacklist's tutorial is still undone, which shows that
    // this tutorial does not hold back the holiday's contracts.
    for (const ELiveEvent kind : {ELiveEvent::ChristmasEvent, ELiveEvent::BlacklistEvent})
    {
        SCOPED_TRACE(Platform::EnumName(kind));
        // The server's schedule makes a run of that kind the active one, as it does at the run's start.
        const std::int64_t now = OrvaneEngine::CUnixTime::TimestampInMs();
        // The times lie from two days back to nine days ahead, so the 10-day advance below passes
        // the last of them. The present time is read again in each round, as the clock has moved
        // on by then.
        const CLiveEventDto event(kind, 1, 0, now - 2 * DayMs, now - DayMs, now + 6 * DayMs, now + 9 * DayMs, {});
        const std::string id = CLiveEventExtensions::GetInstanceId(event);
        const CLiveEventsDto schedule(std::vector<CLiveEventDto>{event}, std::vector<CLiveEventDataDto>{}, std::vector<CLiveEventDataDto>{},
                                      id);
        World.Get<CUserLiveEvents>().Sync(&schedule);
        ASSERT_TRUE(World.Get<CUserLiveEvents>().ActiveEvent());
        const auto headshots = Find(EContractType::LiveEvent, EContractId::GetXHeadshots);
        ASSERT_TRUE(headshots);

        AddProgress(EContractId::GetXHeadshots, 2, {EContractType::LiveEvent});
        if (kind == ELiveEvent::BlacklistEvent)
        {
            // The contract exists but counts nothing yet. The 2 sent before the tutorial are not
            // made up afterwards: the final check expects 2, not 4.
            EXPECT_EQ(headshots->Progress(), 0) << "the blacklist's tutorial has not been played";
            World.Get<CUser>().Progress().Tutorial().SetCompleted(ETutorialType::BlacklistEvent);
            AddProgress(EContractId::GetXHeadshots, 2, {EContractType::LiveEvent});
        }
        EXPECT_EQ(headshots->Progress(), 2);
        // The run is over: its last chance ends before the next run starts.
        World.Advance(10 * DayMs);
        // Runs a full interval of ticks, so that the check comes round wherever the tick count
        // stands.
        for (int tick = 0; tick < CUserLiveEvents::TickInterval; ++tick)
        {
            World.Get<CUserLiveEvents>().Tick();
        }
        ASSERT_FALSE(World.Get<CUserLiveEvents>().ActiveEvent());
    }
}

TEST_F(CContractsTest, TheContractsSurviveTheSaveAndTheServersRecord)
{
    StartUnlocked();
    ConnectAndLoad();
    // Three different states are prepared for the journey: one daily contract complete, claimed
    // and with its bonus claimed, one complete and claimed, and one with progress 2 and no claim.
    AddProgress(EContractId::GetXHeadshots, 10, {EContractType::Daily});
    AddProgress(EContractId::CompleteXCampaignMissions, 5, {EContractType::Daily});
    Find(EContractType::Daily, EContractId::GetXHeadshots)->SetAsClaimed();
    Find(EContractType::Daily, EContractId::GetXHeadshots)->SetAsBonusClaimed();
    Find(EContractType::Daily, EContractId::CompleteXCampaignMissions)->SetAsClaimed();
    AddProgress(EContractId::UpgradeAnyWeaponXTimes, 2);
    CSavedGameData saved;
    saved.UserData = World.Snapshot();
    const auto read = CSavedGameData::FromJson(Platform::CJson::Parse(saved.ToJson().Dump()));
    ASSERT_TRUE(read.UserData && read.UserData->ContractsData);
    EXPECT_EQ(read.UserData->ContractsData->ContractRecords().size(), 13u);
    const auto wire = UserDtoOf(*read.UserData);
    ASSERT_TRUE(wire.Contracts() && wire.Contracts()->ContractsDto());
    EXPECT_EQ(wire.Contracts()->ContractsDto()->size(), 13u);
    EXPECT_EQ(wire.Contracts()->NextDailyContractGenerationTime(), ServerMidnightMs / 1000);

    CPlayerWorld restored(CPlayerWorld::StartUnixMs, {}, &World.Scheduler);
    // Overrides belong to one world, so the second needs the unlock level again, before Start.
    restored.Remote.Overrides[ERemoteConfigKey::ContractsUnlockLevel] = "1";
    // The wire record was made from the save as read back, so this world's state has passed
    // through both the JSON text and the server's form.
    restored.Start(std::make_shared<SUserData>(UserDataOf(wire)));
    auto& contracts = restored.Get<CUserContracts>();
    ASSERT_EQ(contracts.GetGeneratedContracts().size(), 13u);
    const auto& daily = contracts.GetContracts(EContractType::Daily);
    const auto headshots = *std::ranges::find_if(daily, [](const auto& c) { return c->Id() == EContractId::GetXHeadshots; });
    EXPECT_TRUE(headshots->IsClaimed() && headshots->IsBonusClaimed());
    EXPECT_EQ(headshots->Progress(), 10);
    EXPECT_EQ(headshots->MaxProgress(), 10);
    const auto main = *std::ranges::find_if(daily, [](const auto& c) { return c->IsMain(); });
    EXPECT_EQ(main->MaxProgress(), 4);
    // Two daily contracts were claimed, so the main one stands at 2 of 4; the bonus claim did not
    // count as a third.
    EXPECT_EQ(main->Progress(), 2);
    const auto upgrades = *std::ranges::find_if(daily, [](const auto& c) { return c->Id() == EContractId::UpgradeAnyWeaponXTimes; });
    EXPECT_EQ(upgrades->Progress(), 2);
    EXPECT_EQ(contracts.DailyContractGenerationTime(), ServerMidnightMs / 1000);
}
