#include "MissionResultTestSupport.h"

#include "data/campaign/CampaignIds.h"
#include "data/values/ConsumableValueEntity.h"
#include "engine/input/EventSystem.h"
#include "engine/lifecycle/EngineHost.h"
#include "engine/lifecycle/OrvaneFrameworkInvoker.h"
#include "engine/lifecycle/ProjectContext.h"
#include "engine/uiwrappers/UiComponentImage.h"
#include "engine/widgets/UiButton.h"
#include "game/input/InputLock.h"
#include "game/messages/GameplaySignals.h"
#include "game/messages/LoadingRequests.h"
#include "game/messages/MenuSignals.h"
#include "game/messages/ProgressionSignals.h"
#include "game/mission/EMissionFailedType.h"
#include "game/mission/rewards/MissionRewardHandlerDispatcher.h"
#include "game/player/campaign/UnclaimedMissionRewards.h"
#include "game/ui/missionresult/MissionResultMenu.h"
#include "game/ui/missionresult/MissionResultMenuFailedState.h"
#include "game/ui/missionresult/MissionResultMenuSuccessStateVariant0.h"
#include "game/ui/missionresult/MissionResultsSource.h"
#include "game/ui/missionresult/MissionSuccessResultFooterContent.h"
#include "game/ui/missionresult/MissionTotalRewardPanel.h"
#include "platform/app/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/scene/Object.h"
#include "platform/tween/TweenRunner.h"
#include "platform/ui/Canvas.h"
#include "support/game/PlayerWorld.h"

#include <gtest/gtest.h>

namespace ResultTests
{
namespace
{

/// The result menu on a frame loop without a window, over a whole player model.
class CResultMenuTest : public testing::Test
{
protected:
    CResultMenuTest()
    {
        CCanvas::SetScreen({1080, 1920});
        User = &Player.Start();
        _services.Bus = &Player.Bus;
        _services.Audio = &Player.Audio;
        _services.Translation = &Player.Translation;
        _services.Remote = &Player.Remote;
        _services.User = User;
        _services.BindPlayer = [this](CContainer& container)
        {
            container.Bind<CUnclaimedMissionRewards>().FromInstance(Player.Get<CUnclaimedMissionRewards>());
            container.Bind<CMissionRewardHandlerDispatcher>().AsSingle();
        };
        World.Attach(_services);
        SResultServices::Current = &_services;
        CLog::SetListener(
            [this](ELogSeverity severity, std::string_view line)
            {
                if (severity == ELogSeverity::Error)
                {
                    Errors.emplace_back(line);
                }
            });
        auto& project = Scenes.Persistent().CreateObject("ProjectContext");
        project.AddComponent<CProjectContext>();
        project.AddComponent<CResultProjectInstaller>();
        OrvaneFramework::COrvaneFrameworkInvoker::EnsureExistence();
        Frame();
        World.Load(Scenes);
        Frames(2);
        // The HUD manager's count of full-screen menus.
        Player.Bus.AddTaskHandler<COpenFullscreenMenuRequest>([this](const COpenFullscreenMenuRequest&) { ++FullscreenMenus; });
        Player.Bus.AddTaskHandler<CCloseFullscreenMenuRequest>([this](const CCloseFullscreenMenuRequest&) { --FullscreenMenus; });
        Player.Bus.Subscribe<CSetFreezeStateSignal>([this](const CSetFreezeStateSignal& s) { Freezes.push_back(s.Freeze); });
        Player.Bus.Subscribe<CMissionLeaveSignal>([this](const CMissionLeaveSignal&) { ++Leaves; });
        Player.Bus.Subscribe<CMissionRetrySignal>([this](const CMissionRetrySignal&) { ++Retries; });
        World.Resolve<CMissionResultsSource>().SetProvider([this]() -> IPlayerResultsProvider* { return &World.Results; });
    }
    ~CResultMenuTest() override
    {
        for (auto* scene : Scenes.Scenes())
        {
            if (scene != &Scenes.Persistent())
            {
                Scenes.Unload(*scene);
            }
        }
        Scenes.Persistent().DestroyAll();
        Scenes.Persistent().FlushDestroyed();
        CLog::SetListener({});
        SResultServices::Current = nullptr;
    }
    void TearDown() override { EXPECT_EQ(Errors, std::vector<std::string>{}); }

    void Frame() { Loop.RunFrame(1.0f / 60.0f); }
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
        {
            Frame();
        }
    }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }
    /// The mission ends, as the mission spine announces it.
    void EndMission(EMissionResultType result, EMissionFailedType failed, ServerData::EMissionType type = ServerData::EMissionType::Normal)
    {
        World.Modes.Current = MakeGamePlayMode(type);
        Player.Bus.Send(CMissionEndSignal(result, failed));
        Frame();
    }
    std::vector<std::string> HeldLocks()
    {
        std::vector<std::string> names;
        for (auto* lock : World.Find<CEventSystem>().GetHighestLayerLocks())
        {
            names.push_back(lock->Name());
        }
        return names;
    }
    CMissionResultMenuFailedState& Failed() { return World.Find<CMissionResultMenuFailedState>(); }
    static bool Shown(const CObject& object) { return object.ActiveInHierarchy(); }
    static void Click(CUiButton& button)
    {
        SPointerEventData data;
        button.OnPointerClick(data);
    }

    MorvikTest::CPlayerWorld Player;
    Platform::CSceneManager Scenes;
    CFrameLoop Loop{Player.Scheduler, Scenes};
    CTweenRunner Tweens{Loop};
    CResultScene World;
    CEngineHost Host{Loop, World.Resources};
    CUser* User = nullptr;
    std::vector<std::string> Errors;
    std::vector<bool> Freezes;
    int Leaves = 0;
    int FullscreenMenus = 0;
    int Retries = 0;

private:
    SResultServices _services;
};

TEST_F(CResultMenuTest, ChoosesTheStateByResultVariantAndMissionKind)
{
    struct SCase
    {
        EMissionResultType Result;
        const char* Variant;
        ServerData::EMissionType Mission;
        EMissionResultMenuState Expected;
    };
    const SCase cases[] = {
        {EMissionResultType::Success, "0", ServerData::EMissionType::Normal, EMissionResultMenuState::SuccessVariant0},
        {EMissionResultType::Success, "3", ServerData::EMissionType::Normal, EMissionResultMenuState::SuccessVariant1},
        {EMissionResultType::Success, "-1", ServerData::EMissionType::Bosses, EMissionResultMenuState::SuccessVariant1},
        // A won side job always gets the state that shows career experience, whatever the remote variant.
        {EMissionResultType::Success, "3", ServerData::EMissionType::Target, EMissionResultMenuState::SuccessVariant0},
        {EMissionResultType::Success, "2", ServerData::EMissionType::Survive, EMissionResultMenuState::SuccessVariant0},
        {EMissionResultType::Failed, "0", ServerData::EMissionType::Normal, EMissionResultMenuState::Failed},
        {EMissionResultType::None, "3", ServerData::EMissionType::Target, EMissionResultMenuState::Failed},
    };
    for (const auto& c : cases)
    {
        Player.Remote.Overrides[ERemoteConfigKey::MissionResultMenuVariant] = c.Variant;
        World.Modes.Current = MakeGamePlayMode(c.Mission);
        EXPECT_EQ(World.Menu().ResolveStateKey(c.Result), c.Expected) << c.Variant << " " << EnumName(c.Mission);
    }
}

TEST_F(CResultMenuTest, AFailureFreezesTheMissionAndEntersWithItsInputLocked)
{
    EndMission(EMissionResultType::Failed, EMissionFailedType::Died);
    auto& menu = World.Menu();
    ASSERT_EQ(menu.CurrentState(), &Failed());
    EXPECT_EQ(Freezes, std::vector<bool>{true});
    EXPECT_EQ(Failed().Object().FindPath("Header/Title")->GetComponent<CUiComponentText>()->Text(), "MissionFailed.1.Title");
    EXPECT_EQ(HeldLocks(), (std::vector<std::string>{"MorvikMenu MissionResultMenu", "MissionResultMenuState"}));

    // A tap on the background does not shorten the entrance.
    Click(*Failed().Object().FindChild("Backdrop")->GetComponent<CUiButton>());
    Seconds(1.0f);
    EXPECT_EQ(HeldLocks(), (std::vector<std::string>{"MorvikMenu MissionResultMenu", "MissionResultMenuState"}));
    Seconds(0.6f);
    EXPECT_EQ(HeldLocks(), std::vector<std::string>{"MorvikMenu MissionResultMenu"});
    EXPECT_FLOAT_EQ(Failed().CanvasGroup().Alpha(), 1.0f);

    // The back key never closes it.
    EXPECT_FALSE(World.Manager().TryEscapeCurrentMenu());
    EXPECT_EQ(menu.State(), EMenuState::Opened);
}

TEST_F(CResultMenuTest, TheReplayButtonsFollowTheMissionKind)
{
    EndMission(EMissionResultType::Failed, EMissionFailedType::TargetEscaped, ServerData::EMissionType::Target);
    auto& buttons = *Failed().Object().FindChild("Buttons");
    EXPECT_FALSE(Shown(*buttons.FindChild("Replay")));
    EXPECT_TRUE(Shown(*buttons.FindChild("ReplayForAd")));
    EXPECT_TRUE(Shown(*buttons.FindChild("Return")));
    World.Manager().KillAllMenus();
    Frame();

    EndMission(EMissionResultType::Failed, EMissionFailedType::None);
    EXPECT_TRUE(Shown(*buttons.FindChild("Replay")));
    EXPECT_FALSE(Shown(*buttons.FindChild("ReplayForAd")));
    EXPECT_EQ(Failed().Object().FindPath("Header/Title")->GetComponent<CUiComponentText>()->Text(), "MissionFailed.0.Title");
}

TEST_F(CResultMenuTest, LeavingForTheMainMenuClosesAtOnceUnfreezesAndAnnouncesTheLeave)
{
    EndMission(EMissionResultType::Failed, EMissionFailedType::Died);
    Seconds(1.6f);
    Click(*Failed().Object().FindPath("Buttons/Return")->GetComponent<CUiButton>());
    // The loader leaves the old mode at once; the close must be over before the next mode goes on.
    EXPECT_EQ(World.Loader.Loaded, std::vector<EGameMode>{EGameMode::MainMenu});
    EXPECT_EQ(World.Loader.WithLoadingScreen, std::vector<bool>{true});
    EXPECT_EQ(World.Menu().State(), EMenuState::Closed);
    EXPECT_EQ(Freezes, (std::vector<bool>{true, false}));
    EXPECT_EQ(Leaves, 1);
    EXPECT_FLOAT_EQ(Failed().CanvasGroup().Alpha(), 0.0f);
}

TEST_F(CResultMenuTest, ReplayingChargesTheEnergyAndLoadsTheSameMission)
{
    EndMission(EMissionResultType::Failed, EMissionFailedType::Died);
    Seconds(1.6f);
    auto energy = User->OwnedValueEntities().GetConsumable(ServerData::EValueEntity::Energy);
    const auto before = energy->Count();
    Click(*Failed().Object().FindPath("Buttons/Replay")->GetComponent<CUiButton>());
    EXPECT_EQ(Retries, 1);
    ASSERT_EQ(Player.LoadedMissions.size(), 1u);
    EXPECT_EQ(Player.LoadedMissions[0].MissionConfig, &World.Modes.GetGameModeData<CGamePlayMode>()->MissionConfig());
    EXPECT_LT(energy->Count(), before);
}

class CSuccessTest : public CResultMenuTest
{
protected:
    CSuccessTest()
    {
        auto results = std::make_shared<CMissionResultsData>();
        results->BaseMissionRewards = {ServerData::CConsumableValueEntity::CreateNew(ServerData::EValueEntity::SoftCurrency, 120),
                                       ServerData::CConsumableValueEntity::CreateNew(ServerData::EValueEntity::HardCurrency, 5)};
        World.Results.Results = results;
    }
    CMissionResultMenuSuccessStateVariant0& Success() { return World.Find<CMissionResultMenuSuccessStateVariant0>(); }
    std::string Amount(const char* panel)
    {
        return Success().Object().FindPath(std::string("Table/Totals/") + panel + "/Amount")->GetComponent<CUiComponentText>()->Text();
    }
    CUiButton& Continue() { return *Success().Object().FindPath("Footer/Variant0/Normal/Continue")->GetComponent<CUiButton>(); }
    int Soft() { return User->OwnedValueEntities().GetConsumable(ServerData::EValueEntity::SoftCurrency)->Count(); }
};

TEST_F(CSuccessTest, AWonMissionCountsItsTotalsUpAndBooksThemOnceOnContinue)
{
    // The remote default asks for the reveal variant, which this screen lacks: the won mission still shows here.
    EndMission(EMissionResultType::Success, EMissionFailedType::None);
    ASSERT_EQ(World.Menu().CurrentState(), &Success());
    EXPECT_TRUE(World.Resolve<CMissionResultsSource>().HasProvider());
    Seconds(0.5f);
    EXPECT_NE(Amount("Normal"), "<sprite name=\"icons/soft_cash\"> 120");
    Seconds(2.5f);
    EXPECT_EQ(Amount("Normal"), "<sprite name=\"icons/soft_cash\"> 120");
    EXPECT_EQ(Amount("Boss"), "<sprite name=\"icons/hard_gold\"> 5");
    EXPECT_FALSE(Success().Object().FindPath("Table/Totals/League")->ActiveSelf());
    EXPECT_EQ(World.Results.PlayStyleRequests, 1);
    EXPECT_TRUE(Success().MissionRewardHandler().HasUnclaimedReward());

    const int before = Soft();
    Click(Continue());
    Click(Continue());
    EXPECT_EQ(Soft(), before + 120);
    EXPECT_FALSE(Success().MissionRewardHandler().HasUnclaimedReward());
    EXPECT_EQ(HeldLocks(), std::vector<std::string>{"CMissionSuccessResultFooterContent"});
    Seconds(1.9f);
    EXPECT_TRUE(World.Loader.Loaded.empty());
    Seconds(0.2f);
    EXPECT_EQ(World.Loader.Loaded, std::vector<EGameMode>{EGameMode::MainMenu});
    EXPECT_EQ(World.Menu().State(), EMenuState::Closed);
    EXPECT_EQ(Soft(), before + 120);
}

TEST_F(CSuccessTest, ATapOnTheBackgroundEndsTheRevealInItsFinalForm)
{
    EndMission(EMissionResultType::Success, EMissionFailedType::None);
    Seconds(0.1f);
    Click(*Success().Object().FindChild("Backdrop")->GetComponent<CUiButton>());
    EXPECT_FALSE(Success().IsAnimationPlaying());
    // The first short wait is not the skip's, so the final form comes at its end.
    Seconds(0.15f);
    EXPECT_EQ(Amount("Normal"), "<sprite name=\"icons/soft_cash\"> 120");
    EXPECT_FLOAT_EQ(Success().CanvasGroup().Alpha(), 1.0f);
    EXPECT_TRUE(Success().FooterContent().CurrentVariant());
    EXPECT_FALSE(Success().Object().FindChild("Backdrop")->GetComponent<CUiComponentImage>()->RaycastTarget());
}

TEST_F(CSuccessTest, AClaimThatThrowsLetsGoOfTheLockAndLeavesForTheMainMenu)
{
    EndMission(EMissionResultType::Success, EMissionFailedType::None);
    Seconds(3.5f);
    Player.Bus.Subscribe<CMissionRewardClaimedSignal>([](const CMissionRewardClaimedSignal&) { throw std::runtime_error("ledger down"); });
    Click(Continue());
    EXPECT_EQ(HeldLocks(), std::vector<std::string>{});
    EXPECT_EQ(World.Loader.Loaded, std::vector<EGameMode>{EGameMode::MainMenu});
    ASSERT_EQ(Errors.size(), 1u);
    EXPECT_NE(Errors[0].find("ledger down"), std::string::npos);
    Errors.clear();
}

TEST_F(CSuccessTest, AWonSideJobShowsItsCareerExperienceWhateverTheRemoteVariant)
{
    Player.Remote.Overrides[ERemoteConfigKey::MissionResultMenuVariant] = "3";
    auto job = std::make_shared<CJobResultsData>();
    job->CareerXpReward = ServerData::CConsumableValueEntity::CreateNew(ServerData::EValueEntity::CareerXp, 40);
    World.Results.Results = job;
    EndMission(EMissionResultType::Success, EMissionFailedType::None, ServerData::EMissionType::Target);
    ASSERT_EQ(World.Menu().CurrentState(), &Success());
    Seconds(3.5f);
    EXPECT_EQ(Amount("Normal"), "<sprite name=\"missionresult/career_xp\"> 40");
    EXPECT_FALSE(Success().Object().FindPath("Table/Totals/Boss")->ActiveSelf());
    EXPECT_TRUE(Success().MissionRewardHandler().IsJobHandlerActive());
    EXPECT_TRUE(Success().FooterContent().CurrentVariant());
}

} // namespace
} // namespace ResultTests
