/*
 * Feeds game signals to three analytics funnels over an event bus and checks which events come
 * out: the steps of a new player's first launch, the tutorial steps and the campaign's milestone
 * levels. The first-launch tests put a fake flow behind the controller, set the stored progress
 * and only then initialise it. The milestone tests use a whole player world, whose campaign
 * progress decides the level, while the mission just won decides whether it counts.
 */
#include "engine/reset/ResetGameSignal.h"
#include "data/campaign/CampaignConfig.h"
#include "data/campaign/MissionConfig.h"
#include "game/analytics/FirstTimeUserExperienceController.h"
#include "game/analytics/MissionCompleteFunnel.h"
#include "game/analytics/TutorialFunnelAnalytics.h"
#include "game/messages/account/AccountSignals.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/messages/gameplay/InputSignals.h"
#include "game/messages/modes/GameModeData.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/messages/tutorial/TutorialSignals.h"
#include "game/mission/flow/EMissionFailedType.h"
#include "game/modes/GameModeManager.h"
#include "game/player/User.h"
#include "game/player/campaign/Campaign.h"
#include "game/player/campaign/UserPlayModes.h"
#include "game/shell/boot/BootFunnels.h"
#include "support/FakeAnalytics.h"
#include "support/game/CampaignWins.h"
#include "support/game/GameUiTest.h"
#include "support/game/PlayerWorld.h"
#include "support/services/RecordingSingular.h"

#include <gtest/gtest.h>

namespace
{

using namespace Morvik;
using enum EFirstTimeUserExperience;

/// The funnel's rule without the device's preferences: a step goes out only above the last one.
class CFakeFlow final : public IFirstTimeUserExperienceFlow
{
public:
    EFirstTimeUserExperience CurrentStep() const override { return Current; }
    void Send(EFirstTimeUserExperience step) override
    {
        // Repeated steps are dropped like earlier ones, but gaps are allowed: from
        // SecondEnemyKilled, FourthEnemyKilled goes out at once and the steps between can no
        // longer be sent.
        if (static_cast<int>(step) > static_cast<int>(Current))
        {
            Current = step;
            Sent.push_back(step);
        }
    }

    // Stands for the progress stored on the device. Tests set it before Initialize, which picks
    // its subscriptions by it.
    EFirstTimeUserExperience Current = None;
    // Holds accepted steps only, in the order they went out.
    std::vector<EFirstTimeUserExperience> Sent;
};

class CFirstTimeUserExperienceTest : public testing::Test
{
protected:
    // Kept out of the fixture's constructor so that a test can set Flow.Current first.
    void Start() { Controller.Initialize(); }
    void LoadStarted(std::shared_ptr<IGameModeData> mode) { Bus.Send(CGameModeLoadStartedSignal(std::move(mode))); }
    void Loaded(std::shared_ptr<IGameModeData> mode) { Bus.Send(CGameModeLoadedSignal(std::move(mode))); }
    // The dead are a running total, not an increase: Kills(3) means three down so far.
    void Kills(int dead) { Bus.Send(CAgentCountChangedSignal(6, dead)); }

    std::shared_ptr<IGameModeData> Mission = std::make_shared<CGamePlayMode>(CGamePlayMode::SData{});
    std::shared_ptr<IGameModeData> Menu = std::make_shared<CMainMenuGameMode>();
    OrvaneEngine::CRootEventBus Bus;
    CFakeFlow Flow;
    // Declared last, so it is destroyed before the flow and the bus it refers to.
    CAnalyticsFirstTimeUserExperienceController Controller{Flow, Bus};
};

TEST_F(CFirstTimeUserExperienceTest, ANewPlayersFirstLaunchWalksTheWholeFunnelInOrder)
{
    Flow.Current = StartGame;
    Start();
    // This menu load must not pass for the return after the first mission: sending ReturnToMenu
    // now would put all the steps before it out of reach.
    Loaded(Menu);
    LoadStarted(Mission);
    Bus.Send(CGameModeBundlesLoaded{});
    Loaded(Mission);
    Bus.Send(CTutorialCommentatorShownSignal{});
    Bus.Send(CTutorialCommentatorHiddenSignal{});
    Bus.Send(CDragUpdateSignal({1, 0}, {0, 0}));
    Bus.Send(CShootSignal{});
    Kills(1);
    Kills(2);
    // The same two signals as before the first shot, now after the second kill. Progress decides
    // which step they stand for.
    Bus.Send(CTutorialCommentatorShownSignal{});
    Bus.Send(CTutorialCommentatorHiddenSignal{});
    Kills(3);
    Kills(4);
    Kills(5);
    Bus.Send(CMissionEndSignal(EMissionResultType::Success, EMissionFailedType::None));
    Bus.Send(CEntityChangedSignal(nullptr, nullptr, {}, ""));
    Loaded(Menu);
    LoadStarted(Mission);

    std::vector<EFirstTimeUserExperience> all;
    // The expected list is every enum value between the two ends, so a step added between them is
    // expected here as well. This needs the values to be consecutive.
    for (int step = static_cast<int>(LaunchFirstMission); step <= static_cast<int>(LaunchSecondMission); ++step)
    {
        all.push_back(static_cast<EFirstTimeUserExperience>(step));
    }
    EXPECT_EQ(Flow.Sent, all);
}

TEST_F(CFirstTimeUserExperienceTest, AFourthKillBeforeTheSecondMessageSkipsTheStepsBetween)
{
    Flow.Current = SecondEnemyKilled;
    Start();
    // The fourth kill moves the funnel from the second kill straight past the message and the
    // third kill. The signals that follow are then behind it and send nothing.
    Kills(4);
    Bus.Send(CTutorialCommentatorShownSignal{});
    Bus.Send(CTutorialCommentatorHiddenSignal{});
    Kills(3);
    EXPECT_EQ(Flow.Sent, std::vector{FourthEnemyKilled});
}

TEST_F(CFirstTimeUserExperienceTest, OnlyHandlersWithAStepAheadAreSubscribed)
{
    const struct
    {
        EFirstTimeUserExperience Stored;
        // Counts fall as progress rises: 10 handlers for a new player, 3 once the first mission is
        // finished, and none when the last step is stored.
        int Subscriptions;
    } cases[] = {{None, 10}, {FinishFirstMission, 3}, {ReturnToMenu, 1}, {LaunchSecondMission, 0}};
    for (const auto& c : cases)
    {
        // Each row gets its own bus, flow and controller, so subscriptions don't add up from row
        // to row.
        OrvaneEngine::CRootEventBus bus;
        CFakeFlow flow;
        flow.Current = c.Stored;
        CAnalyticsFirstTimeUserExperienceController controller(flow, bus);
        controller.Initialize();
        EXPECT_EQ(controller.Subscriptions(), c.Subscriptions) << Platform::EnumName(c.Stored);
    }
}

TEST(TutorialFunnelAnalyticsTest, EachStepCarriesTheTypeItsNumberAndItsName)
{
    OrvaneEngine::CRootEventBus bus;
    TestSupport::CFakeAnalytics analytics;
    CTutorialFunnelAnalytics funnel(analytics, bus);
    funnel.Initialize();
    bus.Send(CTutorialFunnelAnalyticsSignal(ServerData::ETutorialType::TutorialMission, "StartTutorial", 1));
    ASSERT_EQ(analytics.Events.size(), 1u);
    const auto& [name, parameters] = analytics.Events[0];
    EXPECT_EQ(name, "TutorialFunnel");
    ASSERT_EQ(parameters.Size(), 3u);
    // Type is read by position and the other two by key, so only Type's place in the list is
    // fixed. Step must be a 64-bit integer, as std::get throws on any other type.
    EXPECT_EQ(parameters.AtIndex(0).first, "Type");
    EXPECT_EQ(std::get<std::string>(parameters.AtIndex(0).second), "TutorialMission");
    EXPECT_EQ(std::get<std::int64_t>(parameters.At("Step")), 1);
    EXPECT_EQ(std::get<std::string>(parameters.At("StepName")), "StartTutorial");
}

class CMissionCompleteFunnelTest : public testing::Test
{
protected:
    CMissionCompleteFunnelTest()
    {
        // Answers with whatever Current holds when the request comes in, so Win can change the
        // mode without registering again.
        World.Bus.AddTaskHandler<CGetCurrentGameModeDataRequest, CGetCurrentGameModeDataResponse>(
            [this](const CGetCurrentGameModeDataRequest&) { return CGetCurrentGameModeDataResponse(Current); });
        // The funnel listens before the world starts, so it misses nothing that is sent during the
        // start.
        Funnel.Initialize();
        World.Start();
    }

    /// Unlocks campaign missions until the last unlocked one has this running number (from 0).
    void UnlockUpTo(int globalIndex)
    {
        auto& campaign = World.Get<CUserPlayModes>().GetCampaign();
        // The check comes before the win, so a number already reached wins nothing more. The guard
        // ends the loop if the campaign stops advancing. FAIL leaves only this helper, and the
        // calling test carries on.
        for (int guard = 0; guard < 500; ++guard)
        {
            if (campaign.GetNextCampaignMission()->GlobalIndex() >= globalIndex)
            {
                return;
            }
            MorvikTest::WinCampaignMissions(campaign, 1);
        }
        FAIL() << "never reached " << globalIndex;
    }
    void Win(ServerData::EMissionType type)
    {
        const auto* campaign = World.Tables.PlayModes.GetGameMode<ServerData::CCampaignConfig>(ServerData::EPlayModeId::Campaign);
        const auto* chapter = campaign->Chapters().front();
        const auto* row = chapter->GetCampaignMissions(0).front();
        const auto& id = row->GetMissionId(0);
        // Copies the first mission of the first chapter, with only its type chosen by the caller.
        // The campaign isn't advanced here, so the reported level follows from UnlockUpTo and not
        // from this mission.
        auto mission =
            std::make_shared<ServerData::CMissionConfig>(*chapter, chapter->GetChapterMissionsConfig(0), 0, row->Index(), id.Id(), type,
                                                         id.VariantId(), ServerData::EMissionIcon{}, ServerData::EMissionPoster{});
        CGamePlayMode::SData data;
        data.MissionConfig = mission;
        data.ChapterConfig = chapter;
        // Has to be set before the signal below, as the funnel asks for the current mode when a
        // mission ends.
        Current = std::make_shared<CGamePlayMode>(std::move(data));
        World.Bus.Send(CMissionEndSignal(EMissionResultType::Success, EMissionFailedType::None));
    }

    MorvikTest::CPlayerWorld World;
    TestSupport::CFakeAnalytics Analytics;
    MorvikTest::CRecordingSingular Singular;
    CMissionCompleteFunnel Funnel{Analytics, Singular, World.Bus};
    std::shared_ptr<IGameModeData> Current;
};

TEST_F(CMissionCompleteFunnelTest, AMilestoneLevelIsReportedToAnalyticsAndAttribution)
{
    // Running numbers start at 0, so 9 is the tenth mission and is reported as level 10.
    UnlockUpTo(9);
    Win(ServerData::EMissionType::Normal);
    ASSERT_EQ(Analytics.Events.size(), 1u);
    EXPECT_EQ(Analytics.Events[0].Name, "f_playerLevel10");
    EXPECT_TRUE(Analytics.Events[0].Parameters.Empty());
    EXPECT_EQ(Singular.EventNames(), std::vector<std::string>{"f_playerLevel10"});
}

TEST_F(CMissionCompleteFunnelTest, AfterAResetOnlyThePlayerOfTheNextBootCounts)
{
    UnlockUpTo(9);
    // The player of the boot before goes with its scene: a mission won before the next one is announced reads none.
    World.Bus.Send(OrvaneEngine::CResetGameSignal());
    Win(ServerData::EMissionType::Normal);
    EXPECT_TRUE(Analytics.Events.empty());
    // Announces the same player again with the campaign unchanged, so only this signal separates
    // the silent win from the reported one. The single event also shows that the earlier win isn't
    // sent late.
    World.Bus.Send(CUserSetSignal(World.Get<CUser>()));
    Win(ServerData::EMissionType::Normal);
    ASSERT_EQ(Analytics.Events.size(), 1u);
    EXPECT_EQ(Analytics.Events[0].Name, "f_playerLevel10");
}

TEST_F(CMissionCompleteFunnelTest, GrindingDuelsAndOtherLevelsSendNothing)
{
    UnlockUpTo(9);
    Win(ServerData::EMissionType::Grinding);
    Win(ServerData::EMissionType::Duel);
    // At number 9 the mission type was what kept the two wins silent. Number 10 is level 11, where
    // even a normal win sends nothing.
    UnlockUpTo(10);
    Win(ServerData::EMissionType::Normal);
    EXPECT_TRUE(Analytics.Events.empty());
    EXPECT_TRUE(Singular.EventNames().empty());
}

} // namespace
