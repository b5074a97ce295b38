#include "data/records/liveevents/LiveEventsDto.h"
#include "data/records/values/RewardGeneratorDto.h"
#include "data/records/values/ValueEntityDto.h"
#include "data/values/ConsumableValueEntity.h"
#include "data/values/TagValueEntity.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/messages/economy/ProgressionSignals.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/player/campaign/Campaign.h"
#include "game/player/campaign/CampaignChapter.h"
#include "game/player/campaign/IMission.h"
#include "game/save/SavedGameData.h"
#include "support/LogCapture.h"
#include "support/game/CampaignWins.h"
#include "support/game/PlayerWorld.h"

#include <gtest/gtest.h>

using namespace Morvik;
using namespace ServerData;
using MorvikTest::CPlayerWorld;
using MorvikTest::Day;
using MorvikTest::Hour;

namespace
{

// The moment the worlds start at, in Unix milliseconds. Schedules are laid out around it, so Now0
// - Day means an event that has been running for a day.
constexpr std::int64_t Now0 = CPlayerWorld::StartUnixMs;

/// A schedule entry of the server: announced a day before it starts, a week long, claimable for three more days.
CLiveEventDto ServerEvent(std::int64_t start, std::vector<int> points = {100, 250, 500}, int unlock = 0, int soft = 100)
{
    std::vector<CLiveEventProgressRewardDto> rewards;
    for (std::size_t i = 0; i < points.size(); ++i)
    {
        // The reward grows with the place of the milestone: with the defaults, 100, 250 and 500
        // points give 100, 200 and 300 soft currency.
        rewards.emplace_back(points[i], std::make_shared<CConstantRewardGeneratorDto>(std::make_shared<CConsumableValueEntityDto>(
                                            EValueEntity::SoftCurrency, soft * static_cast<int>(i + 1))));
    }
    // Two events built with different starts are different instances with ids of their own, which
    // the tests use to let one event replace another.
    return CLiveEventDto(ELiveEvent::BlacklistEvent, 3, unlock, start - Day, start, start + 7 * Day, start + 10 * Day, std::move(rewards));
}

// The data list defaults to an empty list and not to a missing one, since an answer without any
// list is ignored as a whole. The active id is the instance the server has stored for the player.
CLiveEventsDto Schedule(std::vector<CLiveEventDto> events, std::vector<CLiveEventDataDto> data = {}, std::string active = "")
{
    return CLiveEventsDto(std::move(events), std::move(data), std::vector<CLiveEventDataDto>{}, std::move(active));
}

std::string IdOf(const CLiveEventDto& event)
{
    return CLiveEventExtensions::GetInstanceId(event);
}

class CLiveEventsTest : public testing::Test
{
protected:
    CLiveEventsTest()
    {
        // Set before a test starts the world, so the events are on from the beginning. A test that
        // wants them off overrides the value again before its own start.
        World.Remote.Overrides[ERemoteConfigKey::LiveEventsEnabled] = "true";
        // Keeps the order of the announcements: true when an event becomes active, false when none
        // is left.
        World.Bus.Subscribe<CLiveEventsStateChangedSignal>([this](const CLiveEventsStateChangedSignal& signal)
                                                           { Changes.push_back(signal.IsActive); });
        World.Bus.Subscribe<CEntitiesSpendSignal>(
            [this](const CEntitiesSpendSignal& signal)
            {
                // Spending for another reason does not count, so the number shows only the resets
                // made by the live events.
                if (signal.Source == EEntityModificationSource::LiveEventPointsReset)
                {
                    ++PointResets;
                }
            });
    }

    CUserLiveEvents& Events() { return World.Get<CUserLiveEvents>(); }
    // Points are gained over the bus like any other currency and are not tied to an event by the
    // signal itself.
    void GainPoints(int count)
    {
        World.Bus.Send(CEntitiesGainedSignal(EEntityModificationSource::None, "", CConsumableValueEntity::EventPoint(count)));
    }
    void StartOnline()
    {
        World.Start();
        World.Connect(Now0);
    }

    CPlayerWorld World;
    std::vector<bool> Changes;
    int PointResets = 0;
};

} // namespace

TEST(CLiveEventTest, StateFollowsTheScheduleWithStrictBounds)
{
    // Announced at 1000, started at 2000, ended at 3000 and closed at 4000, with no unlock
    // condition.
    const CLiveEvent event(ELiveEvent::ChristmasEvent, 0, 0, 1000, 2000, 3000, 4000, {});
    struct SCase
    {
        std::int64_t Time;
        ELiveEventStateFlags Expected;
    };
    // A start belongs to the state it opens, while an end still belongs to the state it closes:
    // 3000 is in progress and 3001 is finished, 4000 is finished and 4001 is expired.
    for (const SCase& c : {SCase{999, ELiveEventStateFlags::Future}, SCase{1000, ELiveEventStateFlags::Upcoming},
                           SCase{2000, ELiveEventStateFlags::InProgress}, SCase{3000, ELiveEventStateFlags::InProgress},
                           SCase{3001, ELiveEventStateFlags::Finished}, SCase{4000, ELiveEventStateFlags::Finished},
                           SCase{4001, ELiveEventStateFlags::Expired}})
    {
        EXPECT_EQ(event.EvaluateState(c.Time), c.Expected) << c.Time;
    }
}

TEST_F(CLiveEventsTest, AnEventWaitsForItsUnlockAndForTheNextGameModeLoad)
{
    StartOnline();
    // The event started a day ago and asks for one finished mission, so only the unlock holds it
    // back.
    const auto scheduled = ServerEvent(Now0 - Day, {100}, 1);
    const auto schedule = Schedule({scheduled});
    Events().Sync(&schedule);
    const auto event = Events().TryGetEventByInstanceId(IdOf(scheduled));
    ASSERT_TRUE(event);
    EXPECT_EQ(event->EvaluateState(), ELiveEventStateFlags::Upcoming) << "started, but a mission short";
    // An argument of -1 gives the same answer as leaving the time out.
    EXPECT_EQ(event->EvaluateState(-1), ELiveEventStateFlags::Upcoming);
    EXPECT_FALSE(Events().ActiveEvent());

    CCampaign& campaign = World.Get<CUserPlayModes>().GetCampaign();
    MorvikTest::WinCampaignMissions(campaign, 1);
    EXPECT_EQ(event->EvaluateState(), ELiveEventStateFlags::Upcoming) << "read again only at a game-mode load";
    // The unlock is read at this signal, so the state changes here and not when the mission was
    // won.
    World.Bus.Send(CGameModeLoadedSignal());
    EXPECT_EQ(event->EvaluateState(), ELiveEventStateFlags::InProgress);
    // The 120th tick chooses the active event again, the 119 before it do nothing.
    for (int i = 0; i < CUserLiveEvents::TickInterval - 1; ++i)
    {
        Events().Tick();
    }
    // The event is already in progress, yet it is not active until the model chooses again.
    EXPECT_FALSE(Events().ActiveEvent());
    Events().Tick();
    EXPECT_EQ(Events().ActiveEvent(), event);
    // The schedule has no further event, which is told by -1 and not by 0.
    EXPECT_EQ(Events().GetRemainingTimeToNextEventInMs(), -1);
}

TEST_F(CLiveEventsTest, ActivationResetsEventPointsOnceAnInstanceAndClaimsMerge)
{
    StartOnline();
    // Earned before any event is known, to see whether the first sync takes these points away.
    GainPoints(40);
    const auto first = ServerEvent(Now0 - Day);
    const std::string id = IdOf(first);
    // The stored flags cover two of the event's three milestones.
    const auto schedule = Schedule({first}, {CLiveEventDataDto(id, std::vector<bool>{false, true})}, id);
    Events().Sync(&schedule);
    ASSERT_TRUE(Events().ActiveEvent());
    EXPECT_EQ(Changes, (std::vector<bool>{true}));
    // The points came from before this instance; the server's active id is the points' instance from the start.
    EXPECT_EQ(PointResets, 0);
    EXPECT_EQ(Events().EventPointInstanceId(), id);

    // This points at the model's own record and is no copy, so the sync below shows through it.
    auto data = Events().TryGetEventDataByInstanceId(id);
    ASSERT_TRUE(data);
    ASSERT_TRUE(data->GeneratedProgressRewards());
    EXPECT_EQ(data->GeneratedProgressRewards()->size(), 3u) << "a record from the server gets its rewards on the device";
    // Claimed on the device only; the next answer of the server does not know of it yet.
    Events().SetProgressRewardClaimState(id, 0, true);
    const auto again = Schedule({first}, {CLiveEventDataDto(id, std::vector<bool>{false, false, false})}, id);
    Events().Sync(&again);
    // Three false flags arrive and the two true ones stay: merging sets flags, but neither clears
    // them nor makes the list longer for a false.
    EXPECT_EQ(data->ProgressRewardClaimStates(), (std::vector<bool>{true, true})) << "a false from the server clears nothing";
    EXPECT_EQ(Changes.size(), 1u) << "the same active event is not announced again";

    // 40 and 300 make 340, which passes the milestones at 100 and 250 but not the one at 500.
    GainPoints(300);
    EXPECT_EQ(Events().GetCountProgressRewardsToClaim(), 0) << "both reached milestones are claimed";
    // 540 points pass the milestone at 500, the only one not claimed.
    GainPoints(200);
    EXPECT_EQ(Events().GetCountProgressRewardsToClaim(), 1);

    // A new instance takes over: the old one's points go, once.
    const auto second = ServerEvent(Now0 - Day / 2);
    const auto next = Schedule({second}, {}, IdOf(second));
    Events().Sync(&next);
    EXPECT_EQ(Events().ActiveEvent()->InstanceId(), IdOf(second));
    EXPECT_EQ(PointResets, 1);
    EXPECT_EQ(World.Count(EValueEntity::EventPoint), 0);
    EXPECT_FALSE(Events().TryGetEventByInstanceId(id)) << "an event the server no longer lists leaves";
    // Records outlive the calendar, so a claim cannot be lost when the server stops listing its
    // event.
    EXPECT_TRUE(Events().TryGetEventDataByInstanceId(id)) << "its record stays";
    EXPECT_TRUE(Events().IsProgressRewardClaimed(id, 1));
    // The points already belong to the second instance, so the same answer again resets nothing.
    Events().Sync(&next);
    EXPECT_EQ(PointResets, 1);
}

/// The server may still echo the stored id of an event it withdrew, or have dropped it already: either way the event
/// ends with the signal an expired one sends, and its record with its claims stays.
class CWithdrawnLiveEventTest : public CLiveEventsTest, public testing::WithParamInterface<bool>
{
};

TEST_P(CWithdrawnLiveEventTest, EndsLikeAnExpiredOneAndKeepsItsClaims)
{
    // The parameter only decides whether the second answer still names the withdrawn event as the
    // active one.
    const bool echoesWithdrawnId = GetParam();
    StartOnline();
    const auto running = ServerEvent(Now0 - Day);
    const std::string id = IdOf(running);
    const auto schedule = Schedule({running}, {CLiveEventDataDto(id, std::vector<bool>{true})}, id);
    Events().Sync(&schedule);
    ASSERT_TRUE(Events().ActiveEvent());

    // The answer has no events but still brings the player's record, so it counts as complete and
    // may end the running event.
    const auto withdrawn = Schedule({}, {CLiveEventDataDto(id, std::vector<bool>{true})}, echoesWithdrawnId ? id : "");
    Events().Sync(&withdrawn);
    EXPECT_FALSE(Events().ActiveEvent()) << "screens would keep showing a withdrawn event";
    EXPECT_EQ(Changes, (std::vector<bool>{true, false})) << "the end is announced once";
    EXPECT_TRUE(Events().TryGetEventDataByInstanceId(id)) << "its record stays";
    EXPECT_TRUE(Events().IsProgressRewardClaimed(id, 0));
    // A full interval holds one tick at which the model chooses again, which must not announce the
    // end a second time.
    for (int i = 0; i < CUserLiveEvents::TickInterval; ++i)
    {
        Events().Tick();
    }
    EXPECT_EQ(Changes.size(), 2u) << "nothing more once it has ended";
}

TEST_F(CLiveEventsTest, AnEventSentUnreadablyIsClosedButKeepsItsPointsUntilAnotherEventTakesItsPlace)
{
    StartOnline();
    const auto running = ServerEvent(Now0 - Day);
    const std::string id = IdOf(running);
    const auto schedule = Schedule({running}, {CLiveEventDataDto(id, std::vector<bool>{true})}, id);
    Events().Sync(&schedule);
    ASSERT_TRUE(Events().ActiveEvent());
    GainPoints(140);
    // The same answer with the event's first reward rule of a kind the game does not know, read as the wire brings it.
    std::string text = WriteWireText(schedule);
    // Only the first match is replaced, so one bad rule out of three is enough to leave out the
    // event. Were the name not in the text, replace would throw and fail the test.
    text.replace(text.find("CConstantRewardGeneratorDto"), std::string_view("CConstantRewardGeneratorDto").size(),
                 "CLotteryRewardGeneratorDto");
    const auto unreadable = ReadWireText<CLiveEventsDto>(text);
    // The reader names the event it left out, which lets the model tell an unreadable event from a
    // withdrawn one.
    ASSERT_EQ(unreadable.LeftOutEventInstanceIds(), std::vector<std::string>{id});

    Events().Sync(&unreadable);
    EXPECT_FALSE(Events().ActiveEvent()) << "the event is closed";
    EXPECT_EQ(Changes, (std::vector<bool>{true, false}));
    // The event is closed but still owns its points, so a temporary fault in an answer costs the
    // player nothing.
    EXPECT_EQ(PointResets, 0);
    EXPECT_EQ(World.Count(EValueEntity::EventPoint), 140);
    EXPECT_TRUE(Events().IsProgressRewardClaimed(id, 0));

    // Sent readably again, the event goes on with its points.
    Events().Sync(&schedule);
    ASSERT_TRUE(Events().ActiveEvent());
    EXPECT_EQ(Events().ActiveEvent()->InstanceId(), id);
    EXPECT_EQ(World.Count(EValueEntity::EventPoint), 140);

    // Unreadable once more and then followed by another instance: that one's start takes the points, as always.
    Events().Sync(&unreadable);
    const auto other = ServerEvent(Now0 - Day / 2);
    const auto next = Schedule({other}, {}, IdOf(other));
    // No event is active when the other instance arrives, yet the points are still known to come
    // from the earlier one and go exactly once.
    Events().Sync(&next);
    EXPECT_EQ(Events().ActiveEvent()->InstanceId(), IdOf(other));
    EXPECT_EQ(PointResets, 1);
    EXPECT_EQ(World.Count(EValueEntity::EventPoint), 0);
}

TEST_F(CLiveEventsTest, AnAnswerWithoutThePlayersRecordsIsIgnoredWithALogLine)
{
    StartOnline();
    const auto running = ServerEvent(Now0 - Day);
    const std::string id = IdOf(running);
    const auto schedule = Schedule({running}, {CLiveEventDataDto(id, std::vector<bool>{true})}, id);
    Events().Sync(&schedule);
    ASSERT_TRUE(Events().ActiveEvent());

    TestSupport::CLogCapture warnings(Platform::ELogSeverity::Warning);
    const auto other = ServerEvent(Now0 - Day / 2);
    // A missing list differs from an empty one: nothing is known about the player's records, so
    // neither the new event nor the new active id is taken over.
    const CLiveEventsDto withoutRecords(std::vector<CLiveEventDto>{other}, std::nullopt, std::vector<CLiveEventDataDto>{}, IdOf(other));
    Events().Sync(&withoutRecords);
    EXPECT_EQ(warnings.Count("no list of the player's records"), 1);
    ASSERT_TRUE(Events().ActiveEvent());
    // Going by the events alone, the running one would have been replaced and its points reset.
    EXPECT_EQ(Events().ActiveEvent()->InstanceId(), id) << "the running event goes on";
    EXPECT_FALSE(Events().TryGetEventByInstanceId(IdOf(other)));
    EXPECT_TRUE(Events().IsProgressRewardClaimed(id, 0)) << "its claim stays";
    EXPECT_EQ(Changes, (std::vector<bool>{true}));
    EXPECT_EQ(PointResets, 0);
}

// Runs the test once with false and once with true, and the names take the place of the numbers in
// the test's title.
INSTANTIATE_TEST_SUITE_P(StoredId, CWithdrawnLiveEventTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "StillEchoed" : "Dropped"; });

TEST_F(CLiveEventsTest, AChapterChangeRedrawsOnlyUnclaimedRewards)
{
    StartOnline();
    // Each milestone gives an avatar, or soft currency to a player who has it.
    std::vector<CLiveEventProgressRewardDto> rewards;
    for (int points : {100, 200, 300})
    {
        // What this generator draws depends on what the player owns at that moment, so a new draw
        // after the avatar is gained can be told from the first one.
        rewards.emplace_back(points, std::make_shared<COwnedFallbackRewardGeneratorDto>(
                                         std::make_shared<CTagValueEntityDto>(EValueEntity::Avatar_KeyChest),
                                         std::make_shared<CConsumableValueEntityDto>(EValueEntity::SoftCurrency, 50)));
    }
    const CLiveEventDto scheduled(ELiveEvent::ChristmasEvent, 0, 0, Now0 - 2 * Day, Now0 - Day, Now0 + Day, Now0 + 2 * Day, rewards);
    const std::string id = IdOf(scheduled);
    const auto schedule = Schedule({scheduled}, {CLiveEventDataDto(id, std::vector<bool>{})}, id);
    Events().Sync(&schedule);
    auto data = Events().TryGetEventDataByInstanceId(id);
    // The second milestone is claimed while the player does not have the avatar yet, so its reward
    // is the avatar.
    Events().SetProgressRewardClaimState(id, 1, true);
    // From here on a new draw would give soft currency for any of the three milestones.
    World.Bus.Send(CEntitiesGainedSignal(EEntityModificationSource::None, "", CTagValueEntity::Avatar(EValueEntity::Avatar_KeyChest)));

    // The same schedule again: the rules have not changed, so the drawn rewards stay even though
    // the player now owns the avatar.
    Events().Sync(&schedule);
    EXPECT_EQ((*data->GeneratedProgressRewards())[0]->Id(), EValueEntity::Avatar_KeyChest) << "an equal checksum keeps what was drawn";
    // The chapter change is what redraws. Milestones 0 and 2 turn into soft currency, and the
    // claimed one between them stays.
    World.Bus.Send(CPlaymodeChapterChangedSignal(World.Get<CUserPlayModes>().GetCampaign().LastPlayedChapterId()));
    const auto& after = *data->GeneratedProgressRewards();
    EXPECT_EQ(after[0]->Id(), EValueEntity::SoftCurrency);
    EXPECT_EQ(after[1]->Id(), EValueEntity::Avatar_KeyChest) << "a claimed milestone keeps what the player was given";
    EXPECT_EQ(after[2]->Id(), EValueEntity::SoftCurrency);
}

TEST_F(CLiveEventsTest, DataThatComesWhileSwitchedOffWaitsForTheSwitch)
{
    World.Remote.Overrides[ERemoteConfigKey::LiveEventsEnabled] = "false";
    StartOnline();
    const auto a = ServerEvent(Now0 - Day);
    const auto b = ServerEvent(Now0 - Day / 2);
    const auto first = Schedule({a}, {}, IdOf(a));
    const auto second = Schedule({b}, {}, IdOf(b));
    // Both answers come while the events are off. They are held back, and the second takes the
    // place of the first.
    Events().Sync(&first);
    Events().Sync(&second);
    EXPECT_TRUE(Events().Events().empty());
    World.Remote.Overrides[ERemoteConfigKey::LiveEventsEnabled] = "true";
    // The model takes up a changed switch at this signal, and then works through the answer it
    // held.
    World.Bus.Send(CRemoteConfigFetchedSignal());
    ASSERT_EQ(Events().Events().size(), 1u) << "only the later answer counts";
    EXPECT_EQ(Events().ActiveEvent()->InstanceId(), IdOf(b));

    GainPoints(10);
    World.Remote.Overrides[ERemoteConfigKey::LiveEventsEnabled] = "false";
    // Switching off closes the event and empties the calendar, so one more change is announced.
    World.Bus.Send(CRemoteConfigFetchedSignal());
    EXPECT_FALSE(Events().ActiveEvent());
    EXPECT_TRUE(Events().Events().empty());
    EXPECT_EQ(Changes, (std::vector<bool>{true, false}));
    EXPECT_EQ(World.Count(EValueEntity::EventPoint), 0) << "switching off lets the points go";
}

TEST_F(CLiveEventsTest, OfflineAnUnlockedPlayerGetsAStandInThatTheServerReplaces)
{
    World.Start();
    World.Bus.Send(CGameModeLoadedSignal());
    EXPECT_FALSE(Events().ActiveEvent()) << "no stand-in without its remote key";

    // The key names the mission that opens the event, and the one win below reaches it.
    World.Remote.Overrides[ERemoteConfigKey::BlacklistEventUnlockMission] = "1";
    CCampaign& campaign = World.Get<CUserPlayModes>().GetCampaign();
    MorvikTest::WinCampaignMissions(campaign, 1);
    GainPoints(25);
    World.Bus.Send(CGameModeLoadedSignal());
    ASSERT_TRUE(Events().ActiveEvent());
    EXPECT_TRUE(Events().ActiveEvent()->IsOfflinePlaceholder());
    EXPECT_EQ(Events().ActiveEvent()->EvaluateState(), ELiveEventStateFlags::InProgress);
    EXPECT_FALSE(Events().ActiveEventInstanceId());

    // The first answer with no events lets the stand-in go and keeps the points it never owned.
    World.Connect(Now0);
    const auto empty = Schedule({});
    // The answer is complete and has no events, so the device has no more reason to show its own.
    Events().Sync(&empty);
    EXPECT_FALSE(Events().ActiveEvent());
    EXPECT_EQ(World.Count(EValueEntity::EventPoint), 25);
    EXPECT_EQ(PointResets, 0);
}

TEST_F(CLiveEventsTest, AConfigurationActivatedAfterTheMapLoadedStillBringsTheStandIn)
{
    // The boot stops waiting for the fetch after a few seconds; the values it kept from the last fetch may come later.
    World.Remote.Overrides[ERemoteConfigKey::LiveEventsEnabled] = "false";
    World.Remote.Overrides[ERemoteConfigKey::BlacklistEventUnlockMission] = "1";
    World.Start();
    MorvikTest::WinCampaignMissions(World.Get<CUserPlayModes>().GetCampaign(), 1);
    World.Bus.Send(CGameModeLoadedSignal());
    ASSERT_FALSE(Events().ActiveEvent());

    World.Remote.Overrides[ERemoteConfigKey::LiveEventsEnabled] = "true";
    World.Bus.Send(CRemoteConfigFetchedSignal());
    ASSERT_TRUE(Events().ActiveEvent()) << "the map would show no event until the next mission's end";
    EXPECT_TRUE(Events().ActiveEvent()->IsOfflinePlaceholder());

    // So does a save set up after the map: it drops what the model held, the stand-in with it.
    const CSavedLiveEventsData saved;
    Events().Setup(&saved);
    ASSERT_TRUE(Events().ActiveEvent());
    EXPECT_TRUE(Events().ActiveEvent()->IsOfflinePlaceholder());
}

TEST_F(CLiveEventsTest, OfflineEveryStartOfTheSameWeekMakesTheSameStandInAndKeepsThePoints)
{
    // Within its week the stand-in is one instance however often the game starts; the next week brings the next one.
    const std::int64_t weekStart = CUserLiveEvents::PlaceholderStartTimeInMs(Now0);
    ASSERT_LE(weekStart, Now0);
    ASSERT_GT(weekStart + CUserLiveEvents::PlaceholderEventDurationInMs, Now0);
    const auto standInAt = [](CPlayerWorld& world, std::int64_t now, const SUserData* save)
    {
        world.Remote.Overrides[ERemoteConfigKey::LiveEventsEnabled] = "true";
        world.Remote.Overrides[ERemoteConfigKey::BlacklistEventUnlockMission] = "1";
        world.Start(save ? std::make_shared<SUserData>(*save) : nullptr);
        // A save already carries the won mission, so only a new player has to win one.
        if (!save)
        {
            MorvikTest::WinCampaignMissions(world.Get<CUserPlayModes>().GetCampaign(), 1);
        }
        world.Bus.Send(CGameModeLoadedSignal());
        const auto& active = world.Get<CUserLiveEvents>().ActiveEvent();
        EXPECT_TRUE(active && active->IsOfflinePlaceholder()) << now;
        EXPECT_EQ(active ? active->EvaluateState() : ELiveEventStateFlags::Undefined, ELiveEventStateFlags::InProgress) << now;
        return active ? active->InstanceId() : std::string();
    };

    CPlayerWorld first(weekStart + Hour, {}, &World.Scheduler);
    const std::string id = standInAt(first, weekStart + Hour, nullptr);
    // The id holds the start of the week and not the hour of the game's start.
    EXPECT_EQ(id, "BlacklistEvent_" + std::to_string(weekStart));
    first.Bus.Send(CEntitiesGainedSignal(EEntityModificationSource::None, "", CConsumableValueEntity::EventPoint(25)));
    // Taken through the save file's form, so the second start has what a player would have after
    // closing the game. A file without a player would throw here.
    const SUserData save =
        CSavedGameData::FromJson(CSavedGameData{CSavedGameData::CurrentSaveVersion, first.Snapshot(), {}}.ToJson()).UserData.value();

    // The last hour of the same week, as far from the first start as these two can be within it.
    const std::int64_t lastHour = weekStart + CUserLiveEvents::PlaceholderEventDurationInMs - Hour;
    CPlayerWorld again(lastHour, {}, &World.Scheduler);
    EXPECT_EQ(standInAt(again, lastHour, &save), id);
    EXPECT_EQ(again.Count(EValueEntity::EventPoint), 25) << "the stand-in leaves the points alone";

    // The end of one week is the first moment of the next, so the id moves on exactly here.
    const std::int64_t nextWeek = weekStart + CUserLiveEvents::PlaceholderEventDurationInMs;
    CPlayerWorld later(nextWeek, {}, &World.Scheduler);
    EXPECT_EQ(standInAt(later, nextWeek, &save), "BlacklistEvent_" + std::to_string(nextWeek));
}

TEST_F(CLiveEventsTest, TheEndOfTheActiveEventIsToldOnceAtTheModelsNextLook)
{
    std::vector<std::string> ended;
    World.Bus.Subscribe<CLiveEventEndedSignal>([&ended](const CLiveEventEndedSignal& signal)
                                               { ended.push_back(signal.LiveEvent->InstanceId()); });
    StartOnline();
    const auto running = ServerEvent(Now0 - Day);
    const auto schedule = Schedule({running}, {}, IdOf(running));
    Events().Sync(&schedule);
    // Ticks through one full interval, so the model chooses exactly once whatever tick the count
    // stood at before.
    const auto look = [this]
    {
        for (int i = 0; i < CUserLiveEvents::TickInterval; ++i)
        {
            Events().Tick();
        }
    };
    look();
    EXPECT_TRUE(ended.empty()) << "it still runs";

    // The event started a day ago and runs for seven, so six days and an hour put the clock one
    // hour past its end. Claims stay open until the tenth day.
    World.Advance(6 * Day + Hour);
    ASSERT_EQ(Events().ActiveEvent()->EvaluateState(), ELiveEventStateFlags::Finished);
    // Two looks after the end, so that a signal sent at each of them would show up as a second
    // entry.
    look();
    look();
    EXPECT_EQ(ended, std::vector<std::string>{IdOf(running)});
    EXPECT_EQ(Events().ActiveEvent()->InstanceId(), IdOf(running)) << "its last days to claim go on";
    // The finished event is still the active one, so its end is not announced as a change of the
    // active event.
    EXPECT_EQ(Changes, (std::vector<bool>{true}));
}

TEST_F(CLiveEventsTest, ThePlayersEventsComeBackFromTheSaveFile)
{
    StartOnline();
    const auto scheduled = ServerEvent(Now0 - Day);
    const std::string id = IdOf(scheduled);
    const auto schedule = Schedule({scheduled}, {CLiveEventDataDto(id, std::vector<bool>{})}, id);
    Events().Sync(&schedule);
    // Claims the last milestone, so the saved flags have to keep their places and not just their
    // number.
    Events().SetProgressRewardClaimState(id, 2, true);
    const auto& mapper = World.Get<OrvaneEngine::IMapper>();
    const auto saved = mapper.Map<CUserLiveEvents, CSavedLiveEventsData>(Events());
    // Kept as JSON so that the records before and after loading can be compared as a whole.
    const auto before = saved.ToJson();
    ASSERT_TRUE(saved.ActiveEventSnapshot());

    const CSavedGameData file{CSavedGameData::CurrentSaveVersion, World.Snapshot(), {}};
    const CSavedGameData reread = CSavedGameData::FromJson(file.ToJson());
    CPlayerWorld second(CPlayerWorld::StartUnixMs, {}, &World.Scheduler);
    second.Remote.Overrides[ERemoteConfigKey::LiveEventsEnabled] = "true";
    second.Start(std::make_shared<SUserData>(*reread.UserData));
    auto& restored = second.Get<CUserLiveEvents>();
    // Loading and saving again gives the same JSON, so nothing is lost or added on the way.
    EXPECT_EQ((mapper.Map<CUserLiveEvents, CSavedLiveEventsData>(restored).ToJson()), before);
    // The active event goes on from its snapshot until the server speaks.
    ASSERT_TRUE(restored.ActiveEvent());
    EXPECT_TRUE(restored.ActiveEvent()->IsRestoredFromSave());
    EXPECT_EQ(restored.ActiveEvent()->ProgressRewards().size(), 3u);
    // The snapshot stores the points a milestone needs but not the rule for its reward, so the
    // generator is empty until the server lists the event again.
    EXPECT_FALSE(restored.ActiveEvent()->ProgressRewards()[0].RewardGenerator());
    // The calendar itself is not saved: the active event exists here without being listed.
    EXPECT_TRUE(restored.Events().empty());

    // The server's listed object replaces the snapshot; the stored rewards stay, as their checksum still matches.
    const auto rewards = *restored.TryGetEventDataByInstanceId(id)->GeneratedProgressRewards();
    second.Connect(Now0);
    restored.Sync(&schedule);
    EXPECT_FALSE(restored.ActiveEvent()->IsRestoredFromSave());
    EXPECT_EQ(restored.ActiveEvent()->InstanceId(), id);
    const auto& kept = *restored.TryGetEventDataByInstanceId(id)->GeneratedProgressRewards();
    ASSERT_EQ(kept.size(), rewards.size());
    for (std::size_t i = 0; i < kept.size(); ++i)
    {
        // The generators are back by now, so a new draw would have been possible, but the stored
        // rewards are kept.
        EXPECT_EQ(kept[i]->Id(), rewards[i]->Id());
    }
    EXPECT_TRUE(restored.IsProgressRewardClaimed(id, 2));
}

TEST_F(CLiveEventsTest, ASaveSetUpAfterTheServerAnsweredKeepsTheListedEvents)
{
    // At a reinstall the connection's answer lists the events before the server's copy of the save is set up.
    StartOnline();
    const auto scheduled = ServerEvent(Now0 - Day);
    const std::string id = IdOf(scheduled);
    const auto schedule = Schedule({scheduled}, {CLiveEventDataDto(id, std::vector<bool>{})}, id);
    Events().Sync(&schedule);
    Events().SetProgressRewardClaimState(id, 1, true);
    const auto& mapper = World.Get<OrvaneEngine::IMapper>();
    // The copy is made after the claim, so the claim can come back only through this record.
    auto serverCopy = mapper.Map<CUserLiveEvents, CSavedLiveEventsData>(Events());

    // Setting up a save replaces the player's records but leaves the server's calendar in place.
    Events().Setup(&serverCopy);
    ASSERT_TRUE(Events().TryGetEventByInstanceId(id)) << "the calendar stays until the server speaks again";
    ASSERT_TRUE(Events().ActiveEvent());
    EXPECT_EQ(Events().ActiveEvent()->InstanceId(), id);
    // The listed event is preferred to the snapshot in the save, so the active event keeps its
    // reward rules.
    EXPECT_FALSE(Events().ActiveEvent()->IsRestoredFromSave());
    EXPECT_TRUE(Events().IsProgressRewardClaimed(id, 1));
    EXPECT_FALSE(Events().IsProgressRewardClaimed(id, 0));

    // Another player's save takes the calendar, not the records of the one before.
    const CSavedLiveEventsData anotherPlayer;
    // An empty save stands for a player without claims, so the claim made above must not carry
    // over to that player.
    Events().Setup(&anotherPlayer);
    EXPECT_TRUE(Events().TryGetEventByInstanceId(id));
    EXPECT_FALSE(Events().IsProgressRewardClaimed(id, 1));
}

TEST(CLiveEventMappingsTest, TheWireCarriesClaimsButNotRewardsAndTheSnapshotOnlyPoints)
{
    OrvaneEngine::CMapper mapper;
    // Both are created on the mapper before its first use, and the conversions below then go
    // through the mapper itself.
    const CEntityMapper entities(mapper);
    const CUserMapper users(mapper);
    // The flags have a gap in the middle, so a conversion that kept only their number or their
    // order would be noticed.
    CUserLiveEventData data("BlacklistEvent_5", std::nullopt, std::string("AB"), {true, false, true});
    const auto dto = mapper.Map<CUserLiveEventData, CLiveEventDataDto>(data);
    EXPECT_EQ(dto.ProgressRewardClaimStates(), (std::vector<bool>{true, false, true}));
    EXPECT_EQ((mapper.Map<CUserLiveEventData, CSavedLiveEventData>(data).ProgressRewardClaimStates()),
              (std::vector<bool>{true, false, true}));

    // The milestones are plain point values here, which is as much as a snapshot knows about them.
    const CSavedLiveEventSnapshotData snapshot(ELiveEvent::BlacklistEvent, 2, 4, 10, 20, 30, 40, std::vector<int>{100, 250, 500});
    const auto event = mapper.Map<CSavedLiveEventSnapshotData, std::shared_ptr<CLiveEvent>>(snapshot);
    EXPECT_TRUE(event->IsRestoredFromSave());
    ASSERT_EQ(event->ProgressRewards().size(), 3u);
    EXPECT_EQ(event->ProgressRewards()[1].RequiredPoints(), 250);
    EXPECT_FALSE(event->ProgressRewards()[1].RewardGenerator());
    // Converted to an event and back, the snapshot gives the same JSON, so the event holds on to
    // its times and numbers too.
    EXPECT_EQ((mapper.Map<CLiveEvent, CSavedLiveEventSnapshotData>(*event).ToJson()), snapshot.ToJson());
}

TEST(CUserLiveEventDataTest, ClaimFlagsPadAndMergeWithoutClearing)
{
    CUserLiveEventData data("x", std::nullopt, std::nullopt, {true});
    // The lists are joined flag by flag: the false leaves the first claim alone, and the true
    // beyond the end makes the list longer.
    data.MergeClaimStates({false, true});
    EXPECT_EQ(data.ProgressRewardClaimStates(), (std::vector<bool>{true, true}));
    // Index 4 lies past the two flags, so the places 2 and 3 are filled with false and the list
    // grows to five.
    data.SetProgressRewardClaimState(4, true);
    EXPECT_EQ(data.ProgressRewardClaimStates().size(), 5u);
    EXPECT_FALSE(data.IsProgressRewardClaimed(3));
    // An index outside the list, below or above, reads as not claimed and does not throw.
    EXPECT_FALSE(data.IsProgressRewardClaimed(-1));
    EXPECT_FALSE(data.IsProgressRewardClaimed(99));
    // A negative index is ignored when setting, so the list keeps its five flags.
    data.SetProgressRewardClaimState(-1, true);
    EXPECT_EQ(data.ProgressRewardClaimStates().size(), 5u);
}
