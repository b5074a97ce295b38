/*
 * Drives a headshot mania event through a player world and checks the analytics lines its reporter
 * sends at the stages of the event. Ticks of the handler move the event between its states, a bus
 * request adds headshots, and what the reporter sends piles up in the fake analytics until Take
 * formats and empties it. The steps of the test build on one another, as each starts from the
 * event state the one before has left. At the end further reporters are started over the same
 * world, to check what is sent when the event already waits in the queue.
 */
#include "game/analytics/reporters/HeadshotEventAnalytics.h"

#include "engine/services/Analytics.h"
#include "data/values/EGlobalVariable.h"
#include "game/messages/economy/EconomyRequests.h"
#include "game/messages/economy/ProgressionSignals.h"
#include "game/player/campaign/Campaign.h"
#include "game/player/campaign/CampaignChapter.h"
#include "game/player/campaign/IMission.h"
#include "game/player/campaign/UserPlayModes.h"
#include "game/player/events/HeadshotManiaEventHandler.h"
#include "game/player/events/HeadshotManiaFakeEvent.h"
#include "game/player/events/UserFakeEvents.h"
#include "game/player/globals/UserGlobalVariables.h"
#include "support/FakeAnalytics.h"
#include "support/game/CampaignWins.h"
#include "support/game/GameUiTest.h"
#include "support/game/PlayerWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

namespace
{

using namespace Morvik;
using MorvikTest::CPlayerWorld;

// Reporters stands after World and Analytics, so the reporters are destroyed first, while the bus
// and the analytics they were given still exist.
class CHeadshotEventAnalyticsTest : public testing::Test
{
protected:
    CHeadshotManiaEventHandler& Handler() { return World.Get<CHeadshotManiaEventHandler>(); }
    CHeadshotManiaFakeEvent& Event() { return World.Get<CUserFakeEvents>().HeadshotMania(); }
    // Reads the start of whatever state the event is in at the moment of the call. A line about a
    // state that is about to end therefore needs its stamp taken before the tick that ends it.
    std::string Stamp() { return "GenerationTimestamp=" + std::to_string(Event().CurrentStateStartTime().InSeconds); }
    // The frame number grows by one full refresh interval per call, so each tick falls on a
    // multiple of the interval.
    void Work() { Handler().Tick(Frame += CHeadshotManiaEventHandler::EventRefreshRateInFrames); }
    void Headshots(int count) { World.Bus.ProcessTask(CAddHeadshotManiaHeadshotCountRequest(count)); }
    /// The events sent since the last call, each as its name and then its parameters in order.
    std::vector<std::string> Take()
    {
        std::vector<std::string> lines;
        // The exchange leaves an empty list behind, so the next call sees just the events sent
        // after this one.
        for (const auto& [name, parameters] : std::exchange(Analytics.Events, {}))
        {
            std::string line = name;
            for (const auto& [key, value] : parameters)
            {
                // A value that is no string must be a 64-bit integer: std::get throws for another
                // type, which fails the test.
                line += " " + key + "=" +
                        (std::holds_alternative<std::string>(value) ? std::get<std::string>(value)
                                                                    : std::to_string(std::get<std::int64_t>(value)));
            }
            lines.push_back(line);
        }
        return lines;
    }

    CHeadshotEventAnalytics& NewReporter()
    {
        // Earlier reporters stay alive beside the new one. Holding them by pointer keeps the
        // returned reference valid when the vector grows.
        auto& reporter = Reporters.emplace_back(
            std::make_unique<CHeadshotEventAnalytics>(Handler(), World.Get<CUserGlobalVariables>(), Analytics, World.Bus));
        reporter->Initialize();
        return *reporter;
    }

    void PlayTenMissions()
    {
        CCampaign& campaign = World.Get<CUserPlayModes>().GetCampaign();
        MorvikTest::WinCampaignMissions(campaign, 10);
    }

    CPlayerWorld World;
    TestSupport::CFakeAnalytics Analytics;
    std::vector<std::unique_ptr<CHeadshotEventAnalytics>> Reporters;
    std::int64_t Frame = 0;
};

} // namespace

TEST_F(CHeadshotEventAnalyticsTest, AnEventIsReportedFromItsStartThroughEachReachedMilestoneToItsEndOnce)
{
    World.Start();
    NewReporter();
    PlayTenMissions();
    Work();
    ASSERT_EQ(Event().GetEventState(), EHeadshotManiaEventState::Active);
    EXPECT_EQ(Take(), std::vector<std::string>{"HeadshotEventStart " + Stamp()});

    // 22 headshots reach the first three milestones at once; the milestones' rewards go out in the player's amounts.
    Headshots(22);
    const auto lines = Take();
    ASSERT_EQ(lines.size(), 3u);
    for (int tier = 1; tier <= 3; ++tier)
    {
        // Only the start of the line is compared, up to the reward's name, which the test leaves
        // open.
        EXPECT_TRUE(lines[tier - 1].starts_with("HeadshotEventPersonalRewardAvailable Tier=" + std::to_string(tier) + " RewardName="))
            << lines[tier - 1];
    }
    // The stored tier is one above the last one reported: lines went out for 1 to 3, and 4 is
    // kept.
    EXPECT_EQ(Event().PersonalRewards().LastReachedTier(), 4) << "the reached milestone is kept for the save";
    Headshots(1);
    EXPECT_TRUE(Take().empty()) << "a headshot that reaches no new milestone";

    // Taken before the tick below, because the end line carries the start of the active state and
    // Stamp would by then give that of the next state.
    const auto active = Stamp();
    // Advances by exactly the length of the active state, so the tick lands on the moment the next
    // one begins.
    Platform::CDeviceClock::Advance(
        std::chrono::seconds(Event().NextStateStartTime().InSeconds - Event().CurrentStateStartTime().InSeconds));
    Work();
    const auto& player = *Event().Leaderboard().PlayerPosition();
    // The 23 headshots are the 22 of the first request and the single one after it.
    EXPECT_EQ(Take(),
              std::vector<std::string>{"HeadshotEventEnd " + active + " Placement=" + std::to_string(player.Position()) + " Headshots=23"});
    const auto results = Stamp();
    World.Bus.Send(CFakeEventRewardsClaimedSignal());
    EXPECT_EQ(Take(), std::vector<std::string>{"HeadshotEventRewardClaimed " + results});
    Work();
    ASSERT_EQ(Event().GetEventState(), EHeadshotManiaEventState::InQueue);

    // A start in the queue reports the end only when it did not go out before the game closed.
    NewReporter();
    EXPECT_TRUE(Take().empty());
    // Clearing the flag puts the world back to an end that was not yet reported, so the next start
    // has to send it. With the flag still set, the start above sent nothing.
    World.Get<CUserGlobalVariables>().SetVariable(ServerData::EGlobalVariable::HeadshotEventEndAnalyticsSent, false);
    NewReporter();
    const auto restarted = Take();
    ASSERT_EQ(restarted.size(), 1u);
    EXPECT_TRUE(restarted[0].starts_with("HeadshotEventEnd ")) << restarted[0];
}
