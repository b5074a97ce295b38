#include "MissionResultTestSupport.h"
#include "data/values/EGlobalVariable.h"
#include "engine/time/UnixTime.h"
#include "game/player/globals/UserGlobalVariables.h"
#include "game/sync/ServerTime.h"
#include "game/ui/missionresult/DuelMissionMenuController.h"
#include "platform/animation/Animator.h"
#include "platform/core/Format.h"
#include "platform/ui/CanvasGroup.h"

#include "data/campaign/CampaignIds.h"
#include "data/campaign/gameplay/BasePlayStylesConfig.h"
#include "data/values/ConsumableValueEntity.h"
#include "data/values/EEntityModificationSource.h"
#include "data/values/EGlobalVariable.h"
#include "data/values/PercentBonusValue.h"
#include "engine/input/EventSystem.h"
#include "engine/lifecycle/EngineHost.h"
#include "engine/lifecycle/OrvaneFrameworkInvoker.h"
#include "engine/lifecycle/ProjectContext.h"
#include "engine/network/InternetReachabilityChecker.h"
#include "engine/uiwrappers/UiComponentImage.h"
#include "engine/widgets/UiButton.h"
#include "game/input/InputLock.h"
#include "game/messages/DialogSignals.h"
#include "game/messages/EconomyRequests.h"
#include "game/messages/EconomySignals.h"
#include "game/messages/GameplaySignals.h"
#include "game/messages/LoadingRequests.h"
#include "game/messages/MenuSignals.h"
#include "game/messages/ProgressionSignals.h"
#include "game/messages/UserRequests.h"
#include "game/mission/EMissionFailedType.h"
#include "game/mission/rewards/MissionRewardHandlerDispatcher.h"
#include "game/player/UserProvider.h"
#include "game/player/campaign/Campaign.h"
#include "game/player/campaign/UnclaimedMissionRewards.h"
#include "game/player/campaign/UserPlayModes.h"
#include "game/player/chestroom/UserChestRoom.h"
#include "game/player/globals/MissionResultDynamicMultiplier.h"
#include "game/player/globals/UserGlobalVariables.h"
#include "game/player/progress/UserPlayStyles.h"
#include "game/player/purchases/SkipItsManager.h"
#include "game/player/unlocks/UnlockConditionManager.h"
#include "game/shell/ConnectionStatusProvider.h"
#include "game/shell/ResourceConfigs.h"
#include "game/sync/ConnectionStatus.h"
#include "game/ui/buttons/UiBuyButton.h"
#include "game/ui/internet/MissionEnterInternetChecker.h"
#include "game/ui/missionresult/MissionCircleProgress.h"
#include "game/ui/missionresult/MissionResultMenu.h"
#include "game/ui/missionresult/MissionResultMenuFailedState.h"
#include "game/ui/missionresult/MissionResultMenuSuccessStateVariant0.h"
#include "game/ui/missionresult/MissionResultsSource.h"
#include "game/ui/missionresult/MissionSuccessResultFooterContent.h"
#include "game/ui/missionresult/MissionSuccessResultFooterContentVariant0.h"
#include "game/ui/missionresult/MissionTotalRewardPanel.h"
#include "game/ui/missionresult/methods/MethodsMenu.h"
#include "game/ui/missionresult/multiplier/MissionSuccessResultFooterContentVariant1.h"
#include "game/ui/missionresult/multiplier/MissionSuccessResultFooterContentVariant2.h"
#include "game/ui/missionresult/multiplier/MissionSuccessResultFooterContentVariant3.h"
#include "game/ui/missionresult/multiplier/MultiplierRewardsViewer.h"
#include "game/ui/missionresult/reveal/MissionResultMenuSuccessStateVariant1.h"
#include "game/ui/missionresult/reveal/ResultReworkAnimationConfig.h"
#include "game/ui/missionresult/reveal/ResultReworkBonusRewardsManager.h"
#include "game/ui/missionresult/reveal/ResultReworkHeaderAnimator.h"
#include "game/ui/missionresult/reveal/ResultReworkMainRewardsManager.h"
#include "game/ui/missionresult/reveal/ResultReworkMethodsManager.h"
#include "game/ui/missionresult/reveal/ResultReworkTotalRewardsManager.h"
#include "game/ui/missionresult/table/MissionProgressCardCashBonusMarker.h"
#include "platform/app/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/net/HttpClient.h"
#include "platform/scene/Object.h"
#include "platform/tween/TweenRunner.h"
#include "platform/ui/Canvas.h"
#include "support/game/PlayerWorld.h"

#include "platform/ui/graphics/UiImage.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace ResultTests
{
namespace
{

/// Unlocks as a test sets them.
class CTestUnlocks final : public IUnlockConditionManager
{
public:
    bool IsUnlocked(EUnlockConditionId id) const override { return id == EUnlockConditionId::MethodsUnlock && Methods; }
    bool Methods = true;
};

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
            container.Bind<IUnlockConditionManager>().FromInstance(Unlocks);
            container.Bind<CUserPlayStyles>().FromInstance(Player.Get<CUserPlayStyles>());
            container.Bind<CMissionResultDynamicMultiplier>().FromInstance(Offer);
            container.Bind<CResourceConfigs>().FromInstance(PlayStyleConfigs());
            // The footers' advert buttons ask whether a skip-it covers the advert.
            container.Bind<CConnectionStatusProvider>().FromInstance(Player.Get<CConnectionStatusProvider>());
            container.Bind<CUserProvider>().FromInstance(Player.Get<CUserProvider>());
            container.Bind<CSkipItsManager>().AsSingle();
            // The failed screen's replay passes the mission-enter connection check.
            container.Bind<CConnectionStatus>().FromInstance(Connection);
            container.Bind<CServerConfig>().FromInstance(Player.ServerConfig);
            container.Bind<CMissionEnterInternetChecker>().AsSingle();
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
    void EndMission(EMissionResultType result, EMissionFailedType failed, ServerData::EMissionType type = ServerData::EMissionType::Normal,
                    SHeadshotManiaEventState headshotEvent = {}, std::vector<std::shared_ptr<ServerData::IBonusValue>> bonuses = {})
    {
        World.Modes.Current = MakeGamePlayMode(type, headshotEvent, std::move(bonuses));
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
    /// The connection check asks a port nobody listens on: the result screens are offline.
    CHttpClient Http;
    SInternetProbeSettings Probe{"http://127.0.0.1:1/status", "http://127.0.0.1:1/status"};
    CInternetReachabilityChecker Reachability{Http, Probe};
    CConnectionStatus Connection{Player.Bus, Reachability, Player.ServerConfig};
    Platform::CSceneManager Scenes;
    CFrameLoop Loop{Player.Scheduler, Scenes};
    CTweenRunner Tweens{Loop};
    CResultScene World;
    CEngineHost Host{Loop, World.Resources};
    CUser* User = nullptr;
    CTestUnlocks Unlocks;
    CMissionResultDynamicMultiplier Offer{Player.Get<CUserGlobalVariables>(), Player.Remote};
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

TEST_F(CResultMenuTest, AReplayThatNeedsTheMissingConnectionWaitsForItAndChargesOnlyWhenItPlays)
{
    // Entering needs a connection from the first completed mission on, and the game is offline.
    Player.Remote.Overrides[ERemoteConfigKey::MissionInternetRequiredVariant] = "1";
    Player.Bus.ClearTask<CGetCompletedNormalMissionsRequest>();
    Player.Bus.AddTaskHandler<CGetCompletedNormalMissionsRequest, CGetCompletedNormalMissionsResponse>(
        [](const CGetCompletedNormalMissionsRequest&) { return CGetCompletedNormalMissionsResponse(1); });
    Player.Bus.AddTaskHandler<CSetProcessingVisibleTask>([](const CSetProcessingVisibleTask&) {});
    std::vector<CNoInternetConnectionDialogSignal> dialogs;
    Player.Bus.Subscribe<CNoInternetConnectionDialogSignal>([&dialogs](const CNoInternetConnectionDialogSignal& s)
                                                            { dialogs.push_back(s); });
    EndMission(EMissionResultType::Failed, EMissionFailedType::Died);
    Seconds(1.6f);
    auto energy = User->OwnedValueEntities().GetConsumable(ServerData::EValueEntity::Energy);
    const auto before = energy->Count();

    auto& replay = *Failed().Object().FindPath("Buttons/Replay")->GetComponent<CUiButton>();
    EXPECT_EQ(Failed().Object().FindPath("Buttons/Replay/Price")->GetComponent<CUiComponentText>()->Text(),
              "<sprite name=\"icons/energy\"> 1");
    Click(replay);
    EXPECT_TRUE(World.Resolve<CMissionEnterInternetChecker>().IsWaiting());
    EXPECT_EQ(Retries, 0);
    EXPECT_EQ(energy->Count(), before) << "nothing is charged while the connection is awaited";

    // The frozen screen does not move the checker's time-outs: the waits last as long as the refused checks.
    for (int i = 0; i < 600 && dialogs.empty(); ++i)
    {
        Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(Retries, 0);
    // Playing on offline presses the replay again past its condition: charged once, replayed once.
    dialogs[0].PlayOfflineAction();
    EXPECT_EQ(Retries, 1);
    EXPECT_EQ(Player.LoadedMissions.size(), 1u);
    EXPECT_EQ(energy->Count(), before - 1);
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
        // The single reveal is the remote baseline; the others are the sectioned reveal's.
        Player.Remote.Overrides[ERemoteConfigKey::MissionResultMenuVariant] = "0";
    }
    CMissionResultMenuSuccessStateVariant0& Success() { return World.Find<CMissionResultMenuSuccessStateVariant0>(); }
    std::string Amount(const char* panel)
    {
        return Success().Object().FindPath(std::string("Body/Table/Totals/") + panel + "/Amount")->GetComponent<CUiComponentText>()->Text();
    }
    CUiButton& Continue() { return *Success().Object().FindPath("Footer/Variant0/Normal/Pulse/Continue")->GetComponent<CUiButton>(); }
    int Soft() { return User->OwnedValueEntities().GetConsumable(ServerData::EValueEntity::SoftCurrency)->Count(); }
};

TEST_F(CSuccessTest, AWonMissionCountsItsTotalsUpAndBooksThemOnceOnContinue)
{
    EndMission(EMissionResultType::Success, EMissionFailedType::None);
    ASSERT_EQ(World.Menu().CurrentState(), &Success());
    EXPECT_TRUE(World.Resolve<CMissionResultsSource>().HasProvider());
    Seconds(0.5f);
    EXPECT_NE(Amount("Normal"), "<sprite name=\"icons/soft_cash\"> 120");
    Seconds(2.5f);
    EXPECT_EQ(Amount("Normal"), "<sprite name=\"icons/soft_cash\"> 120");
    EXPECT_EQ(Amount("Boss"), "<sprite name=\"icons/hard_gold\"> 5");
    EXPECT_FALSE(Success().Object().FindPath("Body/Table/Totals/League")->ActiveSelf());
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

TEST_F(CSuccessTest, AFullSetOfKeysWithoutAChestRoomScreenShowsTheResultAtOnce)
{
    for (int i = 0; i < 3; ++i)
    {
        Player.Bus.Send(CChestRoomKeyDroneDownedSignal());
    }
    ASSERT_TRUE(User->ChestRoom().HasAllRequiredKeys());
    EndMission(EMissionResultType::Success, EMissionFailedType::None);
    EXPECT_FALSE(World.Menu().IsWaitingForChestRoomClose());
    EXPECT_EQ(World.Menu().CurrentState(), &Success());
}

TEST_F(CSuccessTest, TheStatisticRingsLightTheirShareOfCellsInTheColourOfHowFullTheyAre)
{
    auto& results = static_cast<CMissionResultsData&>(*World.Results.Results);
    results.CountAgentsKilled = 6;
    results.TotalCountAgents = 6;
    results.Accuracy = 0.625f;
    results.HeadshotAccuracy = 0.0f;
    EndMission(EMissionResultType::Success, EMissionFailedType::None);
    Seconds(3.5f);
    auto circle = [this](const char* name) -> CMissionCircleProgress&
    { return *Success().Object().FindPath(std::string("Body/Table/Stats/") + name)->GetComponent<CMissionCircleProgress>(); };
    struct SCase
    {
        const char* Circle;
        int Lit;
        const char* Text;
        const char* Colour;
    };
    // Twelve cells: all for six of six kills, 7.5 rounded away from zero for 62.5 %, none for no headshot.
    const SCase cases[] = {{"Kills", 12, "6", "#4CC26A"}, {"Accuracy", 8, "63%", "#FFB020"}, {"Headshots", 0, "0%", "#E5484D"}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(circle(c.Circle).LitCells(), c.Lit) << c.Circle;
        EXPECT_EQ(circle(c.Circle).ValueText(), c.Text) << c.Circle;
        EXPECT_EQ(circle(c.Circle).CurrentColor(), *ParseHexColor(c.Colour)) << c.Circle;
    }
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
    EXPECT_FALSE(Success().Object().FindPath("Body/Table/Totals/Boss")->ActiveSelf());
    auto& table = Success().PanelsViewController();
    EXPECT_TRUE(table.BonusLines().empty());
    EXPECT_EQ(table.LevelLine().LabelText().Text(), "SideJob.MissionResult.Completed");
    EXPECT_EQ(table.LevelLine().RewardCount(), 40);
    EXPECT_FALSE(table.EventLine().Object().ActiveSelf());
    EXPECT_TRUE(Success().MissionRewardHandler().IsJobHandlerActive());
    EXPECT_TRUE(Success().FooterContent().CurrentVariant());
}

TEST_F(CSuccessTest, TheTableListsThePremiumShareAndEachBonusEarnedAndScrollsDownToTheLevelLine)
{
    using ServerData::CConsumableValueEntity;
    auto& results = static_cast<CMissionResultsData&>(*World.Results.Results);
    results.SubscriptionReward = CConsumableValueEntity::SoftCurrency(300);
    results.LongShotProgress = {CConsumableValueEntity::SoftCurrency(150), 3};
    results.InjuryProgress = {CConsumableValueEntity::SoftCurrency(40), 2};
    results.ExplosiveKillProgress = {CConsumableValueEntity::SoftCurrency(90), 1};
    results.DriverKillProgress = {CConsumableValueEntity::SoftCurrency(75), 1};
    results.MovingTargetsProgress = {CConsumableValueEntity::SoftCurrency(60), 2};
    results.HeadshotProgress = {CConsumableValueEntity::SoftCurrency(200), 12000};
    EndMission(EMissionResultType::Success, EMissionFailedType::None);
    Seconds(6.0f);

    auto& table = Success().PanelsViewController();
    const auto lines = table.BonusLines();
    ASSERT_EQ(lines.size(), 7u);
    struct SLine
    {
        const char* Label;
        const char* Count;
        int Reward;
    };
    const SLine expected[] = {{"Mission.Bonus.Subscription", nullptr, 300}, {"Mission.Bonus.LongShot", "x3", 150},
                              {"Mission.Bonus.Injury", "x2", 40},           {"Mission.Bonus.ExplosiveKill", "x1", 90},
                              {"Mission.Bonus.Driver", "x1", 75},           {"Mission.Bonus.MovingTarget", "x2", 60},
                              {"Mission.Bonus.Headshot", "x12 000", 200}};
    for (std::size_t i = 0; i < lines.size(); ++i)
    {
        EXPECT_EQ(lines[i]->Object().SiblingIndex(), i);
        EXPECT_EQ(lines[i]->LabelText().Text(), expected[i].Label);
        EXPECT_EQ(lines[i]->IsCountShown(), expected[i].Count != nullptr) << expected[i].Label;
        if (expected[i].Count)
        {
            EXPECT_EQ(lines[i]->Object().FindPath("Count/Text")->GetComponent<CUiComponentText>()->Text(), expected[i].Count);
        }
        // Counted up to the line's own reward, not the total.
        EXPECT_NE(lines[i]->RewardText().Text().find(" " + std::to_string(expected[i].Reward)), std::string::npos) << expected[i].Label;
    }
    EXPECT_EQ(table.LevelLine().LabelText().Text(), "Mission.LevelReward");
    EXPECT_EQ(table.LevelLine().RewardCount(), 120);

    // Five lines in view, or three when a multiplier footer takes the room; the list ends scrolled to its last line.
    struct SCase
    {
        const char* MultiplierVariant;
        float Viewport;
        float BodyY;
        float ScrolledY;
    };
    // Our layout keeps the body where it is over a multiplier footer: three lines already clear it, and risen, the
    // title went under the top bar.
    const SCase cases[] = {{"0", 335, 0, 134}, {"1", 201, 0, 268}};
    auto& sizer = Success().TableSizer();
    auto rect = [this](const char* path) -> CRectTransform& { return CRectTransform::Of(*Success().Object().FindPath(path)); };
    for (const auto& c : cases)
    {
        Player.Remote.Overrides[ERemoteConfigKey::MissionRewardMultiplierVariant] = c.MultiplierVariant;
        if (std::string(c.MultiplierVariant) != "0")
        {
            sizer.RecalculateSize(7, false);
            EXPECT_FLOAT_EQ(rect("Body/Table/Rewards/Viewport/Content").AnchoredPosition().y, 0);
            sizer.TryMoveContentToBottomReward();
            Seconds(1.1f);
        }
        EXPECT_FLOAT_EQ(rect("Body/Table/Rewards/Viewport").SizeDelta().y, c.Viewport) << c.MultiplierVariant;
        EXPECT_FLOAT_EQ(rect("Body/Table/Rewards/Viewport/Content").SizeDelta().y, 469);
        EXPECT_FLOAT_EQ(rect("Body/Table/Rewards").SizeDelta().y, 185 + c.Viewport);
        EXPECT_FLOAT_EQ(rect("Body/Table").SizeDelta().y, 730 + c.Viewport);
        EXPECT_FLOAT_EQ(rect("Body").AnchoredPosition().y, c.BodyY);
        if (std::string(c.MultiplierVariant) != "0")
        {
            // The slider footer fills its whole strip; the table stays clear of it.
            Seconds(0.02f);
            EXPECT_GE(rect("Body/Table").WorldRect().Min.y, rect("Footer").WorldRect().Max().y);
        }
        EXPECT_FLOAT_EQ(rect("Body/Table/Rewards/Viewport/Content").AnchoredPosition().y, c.ScrolledY) << c.MultiplierVariant;
        EXPECT_TRUE(Success().Object().FindPath("Body/Table/Rewards/Viewport")->GetComponent<CUiImage>()->RaycastTarget());
    }
}

TEST_F(CSuccessTest, ATableWithoutBonusesHoldsOnlyTheLevelLineAndTheHeadshotEventWhileItRuns)
{
    auto& results = static_cast<CMissionResultsData&>(*World.Results.Results);
    results.HeadshotProgress = {nullptr, 0};
    auto rect = [this](const char* path) -> CRectTransform& { return CRectTransform::Of(*Success().Object().FindPath(path)); };
    struct SCase
    {
        bool Connected;
        const char* EventText;
        float RewardsHeight;
    };
    // Event state 1 is running; without a connection the line shows the offline mark and note instead of the points.
    const SCase cases[] = {{true, "+0", 252}, {false, "<sprite name=\"missionresult/no_wifi\"> Mission.Bonus.NoInternet", 252}};
    EndMission(EMissionResultType::Success, EMissionFailedType::None);
    Seconds(4.0f);
    auto& table = Success().PanelsViewController();
    EXPECT_TRUE(table.BonusLines().empty());
    EXPECT_FALSE(table.IsEventActive());
    EXPECT_FLOAT_EQ(rect("Body/Table/Rewards/Viewport").SizeDelta().y, 0);
    EXPECT_FLOAT_EQ(rect("Body/Table/Rewards").SizeDelta().y, 185);
    EXPECT_FALSE(Success().Object().FindPath("Body/Table/Rewards/Viewport")->GetComponent<CUiImage>()->RaycastTarget());
    for (const auto& c : cases)
    {
        World.Manager().KillAllMenus();
        Frame();
        EndMission(EMissionResultType::Success, EMissionFailedType::None, ServerData::EMissionType::Normal,
                   {static_cast<EHeadshotManiaEventState>(1), c.Connected});
        Seconds(4.0f);
        ASSERT_TRUE(table.IsEventActive());
        EXPECT_TRUE(table.EventLine().Object().ActiveSelf());
        EXPECT_EQ(table.EventLine().LabelText().Text(), "FakeEvent.Name.1");
        EXPECT_EQ(table.EventLine().RewardText().Text(), c.EventText);
        EXPECT_EQ(table.EventLine().Object().FindChild("Icon")->ActiveSelf(), c.Connected);
        EXPECT_FLOAT_EQ(rect("Body/Table/Rewards").SizeDelta().y, c.RewardsHeight);
    }
}

TEST_F(CSuccessTest, TheCashBonusTagShowsOnlyForAMissionThatRanWithTheCashPerk)
{
    using ServerData::CPercentBonusValue;
    using ServerData::EBonusValueId;
    struct SCase
    {
        EBonusValueId Bonus;
        bool Shown;
    };
    const SCase cases[] = {{EBonusValueId::MagazineSize, false}, {EBonusValueId::BonusCash, true}, {EBonusValueId::None, false}};
    for (const auto& c : cases)
    {
        World.Manager().KillAllMenus();
        Frame();
        std::vector<std::shared_ptr<ServerData::IBonusValue>> bonuses;
        if (c.Bonus != EBonusValueId::None)
        {
            bonuses.push_back(CPercentBonusValue::CreateNew(c.Bonus, 0.2f));
        }
        EndMission(EMissionResultType::Success, EMissionFailedType::None, ServerData::EMissionType::Normal, {}, bonuses);
        auto& tag = *Success().Object().FindPath("Body/Table/CashBonus")->GetComponent<CMissionProgressCardCashBonusMarker>();
        EXPECT_EQ(tag.IsVisible(), c.Shown) << static_cast<int>(c.Bonus);
    }
}

TEST_F(CSuccessTest, ABuildRewardSlidesTheTrayIconInOnClaimAndTheMultiplierLinesListTheShownTotals)
{
    auto& results = static_cast<CMissionResultsData&>(*World.Results.Results);
    results.BaseMissionRewards.push_back(ServerData::CConsumableValueEntity::CreateNew(ServerData::EValueEntity::BuildCurrency, 7));
    results.BaseMissionRewards.push_back(ServerData::CConsumableValueEntity::CreateNew(ServerData::EValueEntity::BuildCurrency, 9));
    EndMission(EMissionResultType::Success, EMissionFailedType::None);
    Seconds(4.0f);
    EXPECT_EQ(Amount("Build"), "<sprite name=\"missionresult/build\"> 7");
    auto& viewer = *Success().Object().FindPath("Footer/Variant1/Multiplier/Slider/Rewards")->GetComponent<CMultiplierRewardsViewer>();
    std::vector<std::pair<ServerData::EValueEntity, int>> lines;
    for (const auto& reward : viewer.Rewards())
    {
        lines.emplace_back(reward.Entity, reward.RewardCount);
    }
    // Boss first, then the main total; only the first reward of a kind counts.
    const std::vector<std::pair<ServerData::EValueEntity, int>> expected = {{ServerData::EValueEntity::HardCurrency, 5},
                                                                            {ServerData::EValueEntity::SoftCurrency, 120},
                                                                            {ServerData::EValueEntity::BuildCurrency, 7}};
    EXPECT_EQ(lines, expected);

    auto& icon = Success().BuildRewardTrayIcon();
    auto& iconRect = CRectTransform::Of(icon.Object());
    const vec2 hidden = iconRect.AnchoredPosition();
    EXPECT_FALSE(icon.IsShown());
    Click(Continue());
    EXPECT_TRUE(icon.IsShown());
    Seconds(0.4f);
    EXPECT_FLOAT_EQ(iconRect.AnchoredPosition().x, hidden.x + 300);
    icon.Show();
    EXPECT_FLOAT_EQ(iconRect.AnchoredPosition().x, hidden.x + 300);
    icon.HideInstant();
    EXPECT_FALSE(icon.IsShown());
    EXPECT_FLOAT_EQ(iconRect.AnchoredPosition().x, hidden.x);
}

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
        results->ShopPerkGoldReward = 100;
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
        ASSERT_EQ(World.Menu().CurrentState(), &Reveal());
    }
    CUiButton& Continue() { return *Reveal().Object().FindPath("Footer/Variant0/Normal/Pulse/Continue")->GetComponent<CUiButton>(); }
    int Count(ServerData::EValueEntity id)
    {
        auto owned = User->OwnedValueEntities().GetConsumable(id);
        return owned ? owned->Count() : 0;
    }
    int Total(ServerData::EValueEntity id)
    {
        auto slot = Reveal().TotalRewards().GetSlot(id);
        return slot && Reveal().TotalRewards().IsRevealed(*slot) ? Reveal().TotalRewards().Entry(*slot).DisplayedAmount() : -1;
    }
};

TEST_F(CRevealTest, TheFullRevealCountsTheTotalsUpAndBooksTheRewardsOnceOnContinue)
{
    // The mission's first request of its play style counts it: a first-time style.
    Player.Get<CUserPlayStyles>().SelectAndRecord({ServerData::EPlayStyleId::Ranger});
    EndWithVariant("2");
    EXPECT_TRUE(Reveal().Methods().IsNew());
    EXPECT_FLOAT_EQ(Reveal().Methods().NewLabelFill(), 0.0f);
    EXPECT_TRUE(Reveal().ShowsMethods());
    EXPECT_TRUE(Reveal().ShowsTotalRewards());
    // Stars stand in the totals from the start; the other currencies come with their first reward.
    EXPECT_EQ(Total(ServerData::EValueEntity::Star), 12);
    EXPECT_EQ(Total(ServerData::EValueEntity::SoftCurrency), -1);
    const auto& cards = Reveal().MainRewards().ActiveCards();
    ASSERT_EQ(cards.size(), 3u);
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
    Seconds(8);
    EXPECT_EQ(Total(ServerData::EValueEntity::SoftCurrency), 1060);
    EXPECT_EQ(Total(ServerData::EValueEntity::HardCurrency), 500);
    EXPECT_FLOAT_EQ(Reveal().Methods().NewLabelFill(), 1.0f);
    ASSERT_TRUE(Reveal().FooterContent().CurrentVariant());

    const int soft = Count(ServerData::EValueEntity::SoftCurrency);
    const int hard = Count(ServerData::EValueEntity::HardCurrency);
    Click(Continue());
    Click(Continue());
    EXPECT_EQ(Count(ServerData::EValueEntity::SoftCurrency), soft + 1060);
    EXPECT_EQ(Count(ServerData::EValueEntity::HardCurrency), hard + 500);
    Seconds(2.2f);
    EXPECT_EQ(World.Loader.Loaded, std::vector<EGameMode>{EGameMode::MainMenu});
    EXPECT_EQ(Count(ServerData::EValueEntity::SoftCurrency), soft + 1060);
}

TEST_F(CRevealTest, WithoutBonusAndTotalsTheBonusesAreNeitherShownNorPaid)
{
    EndWithVariant("3");
    EXPECT_FALSE(Reveal().ShowsTotalRewards());
    EXPECT_FALSE(Reveal().BonusRewards().Object().ActiveSelf());
    EXPECT_FALSE(Reveal().TotalRewards().Object().ActiveSelf());
    EXPECT_FLOAT_EQ(Reveal().FooterContent().ParentController()->ClaimDelayExtension(), 0.0f);
    Seconds(6);
    const int soft = Count(ServerData::EValueEntity::SoftCurrency);
    Click(Continue());
    EXPECT_EQ(Count(ServerData::EValueEntity::SoftCurrency), soft + 1000);
    // With the totals hidden, every reward's particles start at the level's card.
    const auto sources = Reveal().GetClaimParticleSources();
    EXPECT_EQ(sources.League.Get(), Reveal().MainRewards().GetParticleHolderOrDefault(ServerData::EValueEntity::SoftCurrency));
    EXPECT_EQ(sources.Boss.Get(), Reveal().MainRewards().GetParticleHolderOrDefault(ServerData::EValueEntity::HardCurrency));
}

TEST_F(CRevealTest, ATapEndsTheRevealWithEverySectionInItsFinalForm)
{
    EndWithVariant("2");
    Seconds(0.5f);
    Click(*Reveal().Object().FindChild("Backdrop")->GetComponent<CUiButton>());
    Frame();
    EXPECT_FALSE(Reveal().IsAnimationPlaying());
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
    EXPECT_FLOAT_EQ(controller.ClaimDelayExtension(), Reveal().AnimationConfig().Total().MultiplyDuration);
    controller.AddTotalRewardsWithMultiplier(1.5f);
    EXPECT_EQ(Count(ServerData::EValueEntity::SoftCurrency), soft);
    Seconds(0.6f);
    EXPECT_EQ(Total(ServerData::EValueEntity::SoftCurrency), 1590);
    EXPECT_EQ(Count(ServerData::EValueEntity::SoftCurrency), soft + 1590);
}

TEST_F(CRevealTest, LockedPlayStylesOrTheVariantWithoutThemHideTheMethodSection)
{
    for (const bool unlocked : {false, true})
    {
        Unlocks.Methods = unlocked;
        EndWithVariant(unlocked ? "1" : "2");
        EXPECT_FALSE(Reveal().ShowsMethods());
        EXPECT_FALSE(Reveal().Methods().Object().ActiveSelf());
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
    ASSERT_EQ(menu.Cards().size(), 9u);
    for (const auto& card : menu.Cards())
    {
        EXPECT_EQ(card->IsShownDiscovered(), card->PlayStyle() == ServerData::EPlayStyleId::Ranger) << EnumName(card->PlayStyle());
    }
    // The cards fade in 0.15 s apart, 0.3 s each: the ninth starts at 1.2 s and all stand by 1.5 s.
    Seconds(1.1f);
    EXPECT_FLOAT_EQ(menu.Cards().back()->RevealAlpha(), 0.0f);
    EXPECT_GT(menu.Cards().front()->RevealAlpha(), 0.99f);
    Seconds(0.45f);
    EXPECT_FLOAT_EQ(menu.Cards().back()->RevealAlpha(), 1.0f);
    // Its close button leaves the result as it was.
    Click(*menu.Object().FindChild("Close")->GetComponent<CUiButton>());
    Frames(2);
    EXPECT_EQ(menu.State(), EMenuState::Closed);
    EXPECT_EQ(World.Menu().State(), EMenuState::Opened);
}

TEST_F(CResultMenuTest, TheAdOfferGrowsEveryTwoDeclinesUpToTwoTiersAndAWatchedAdResetsIt)
{
    CMissionResultDynamicMultiplier offer(Player.Get<CUserGlobalVariables>(), Player.Remote);
    Player.Remote.Overrides[ERemoteConfigKey::MissionResultDynamicMultiplierRewards] = "true";
    struct SStep
    {
        int Skips;
        float Previous;
        float Multiplier;
        bool Increased;
    };
    // Two skips before each showing: 2 -> 2.5 -> 3, then it stays at the top tier.
    const SStep steps[] = {
        {0, 2.0f, 2.0f, false}, {2, 2.0f, 2.5f, true}, {1, 2.5f, 2.5f, false}, {1, 2.5f, 3.0f, true}, {5, 3.0f, 3.0f, false}};
    for (const auto& step : steps)
    {
        for (int i = 0; i < step.Skips; ++i)
        {
            offer.RegisterAdSkipped();
        }
        const auto state = offer.RefreshAndGetDisplayState();
        EXPECT_FLOAT_EQ(state.PreviousMultiplier, step.Previous);
        EXPECT_FLOAT_EQ(state.Multiplier, step.Multiplier);
        EXPECT_EQ(state.JustIncreased, step.Increased);
    }
    offer.RegisterAdWatched();
    EXPECT_EQ(offer.GetStoredTier(), 0);
    EXPECT_EQ(offer.GetStoredSkipCount(), 0);
    offer.RegisterAdSkipped();
    Player.Remote.Overrides[ERemoteConfigKey::MissionResultDynamicMultiplierRewards] = "false";
    EXPECT_FLOAT_EQ(offer.RefreshAndGetDisplayState().Multiplier, 2.0f);
    EXPECT_EQ(offer.GetStoredSkipCount(), 0);
}

TEST_F(CResultMenuTest, PlayStylesUnlockAtTheirRemoteLevelOfCompletedMissions)
{
    auto& unlocks = Player.Get<CUnlockConditionManager>();
    Player.Remote.Overrides[ERemoteConfigKey::PlaystyleMethodsUnlockLevel] = "1";
    EXPECT_FALSE(unlocks.IsUnlocked(EUnlockConditionId::MethodsUnlock));
    CCampaign& campaign = Player.Get<CUserPlayModes>().GetCampaign();
    const auto& first = campaign.GetCurrentChapter()->GetCampaignMissions().front();
    campaign.CompleteMission(ServerData::EChapterId::Chapter1, first->Type(), first->Index());
    EXPECT_TRUE(unlocks.IsUnlocked(EUnlockConditionId::MethodsUnlock));
    // Level 0 keeps them locked for good.
    Player.Remote.Overrides[ERemoteConfigKey::PlaystyleMethodsUnlockLevel] = "0";
    EXPECT_FALSE(unlocks.IsUnlocked(EUnlockConditionId::MethodsUnlock));
}

TEST(CRevealSectionsTest, SectionStartsClampAtZeroAndTheEmptySlotSwingsDampen)
{
    EXPECT_FLOAT_EQ(CMissionResultMenuSuccessStateVariant1::GetNextStart(0.4f, 1.0f, 0.0f), 1.4f);
    EXPECT_FLOAT_EQ(CMissionResultMenuSuccessStateVariant1::GetNextStart(0.0f, 0.4f, 1.0f), 0.0f);
    CMethodsShakeAnim shake;
    const float expected[] = {8.0f, -4.8f, 2.88f, -1.728f, 1.0368f, -0.62208f};
    for (int swing = 0; swing < 6; ++swing)
    {
        EXPECT_NEAR(CResultReworkMethodsManager::GetSwingAmplitude(shake, swing), expected[swing], 1e-4f) << swing;
    }
}

/// The multiplier footers under the single reveal, on a mission that offers the ad multiplier.
class CFooterVariantTest : public CSuccessTest
{
protected:
    CFooterVariantTest()
    {
        Player.Remote.Overrides[ERemoteConfigKey::RewardedAdMultiplierRequiredMission] = "0";
        Player.Bus.AddAsyncTaskHandler<CPlayAdRequest, CPlayAdResponse>(
            [this](const CPlayAdRequest&, CCancellationToken)
            {
                Steps.push_back("ad");
                return Answer(AdWatched);
            });
        Player.Bus.AddTaskHandler<CRefreshInterstitialRequest>([this](const CRefreshInterstitialRequest&) { Steps.push_back("refresh"); });
        Player.Bus.Subscribe<CMissionRewardClaimedSignal>([this](const CMissionRewardClaimedSignal&) { Steps.push_back("claim"); });
    }
    template <class T>
    T& ShowFooter(const char* variant)
    {
        Player.Remote.Overrides[ERemoteConfigKey::MissionRewardMultiplierVariant] = variant;
        EndMission(EMissionResultType::Success, EMissionFailedType::None, ServerData::EMissionType::Bosses);
        Seconds(4);
        auto* shown = dynamic_cast<T*>(Success().FooterContent().CurrentVariant());
        EXPECT_TRUE(shown);
        return *shown;
    }
    void GiveGold(int count)
    {
        Player.Bus.Send(
            CEntitiesGainedSignal(ServerData::EEntityModificationSource::Test, "test",
                                  ServerData::CConsumableValueEntity::CreateNew(ServerData::EValueEntity::HardCurrency, count)));
    }
    /// Puts the pointer's centre at a share of the strip.
    static void PointAt(CRewardMultiplierSlider& slider, float share)
    {
        auto& pointer = slider.Pointer();
        pointer.SetAnchoredPosition(vec2(share * slider.StripWidth() - pointer.Rect().Size.x / 2, pointer.AnchoredPosition().y));
    }

    static CTask<CPlayAdResponse> Answer(bool watched) { co_return CPlayAdResponse(watched); }
    std::string Text(const char* key) { return Player.Translation.GetText(key).value_or(""); }

    bool AdWatched = true;
    std::vector<std::string> Steps;
};

TEST_F(CFooterVariantTest, TheStripsZonesGiveTheirMultipliersAndABoundaryBelongsToTheLeftZone)
{
    auto& footer = ShowFooter<CMissionSuccessResultFooterContentVariant1>("1");
    auto& slider = footer.Multiplier().Slider();
    ASSERT_EQ(slider.Panels().size(), 5u);
    EXPECT_TRUE(slider.IsRunning());
    slider.Stop();
    const std::pair<float, float> cases[] = {{0.1f, 1.5f}, {0.3f, 1.5f}, {0.301f, 2.0f}, {0.5f, 3.0f}, {0.7f, 2.0f}, {0.98f, 1.5f}};
    for (const auto& [share, multiplier] : cases)
    {
        PointAt(slider, share);
        EXPECT_FLOAT_EQ(slider.GetCurrentMultiplier(), multiplier) << share;
    }
}

TEST_F(CFooterVariantTest, TheRewardsLineRoundsHalvesUpAndShowsHeadshotsOnTheirOwnLine)
{
    auto& footer = ShowFooter<CMissionSuccessResultFooterContentVariant1>("1");
    auto& viewer = footer.Multiplier().Slider().RewardsViewer();
    viewer.SetRewards({{ServerData::EValueEntity::HardCurrency, "G", 5}, {ServerData::EValueEntity::None, "H", 3}});
    viewer.Repaint(1.5f);
    auto text = [&viewer](const char* name) { return viewer.Object().FindChild(name)->GetComponent<CUiComponentText>()->Text(); };
    EXPECT_EQ(text("Hard"), "G 8");
    EXPECT_TRUE(viewer.Object().FindChild("Heads")->ActiveSelf());
    EXPECT_FALSE(viewer.Object().FindChild("Soft")->ActiveSelf());
    viewer.Repaint(2.0f);
    EXPECT_EQ(text("Heads"), "H 6");
}

TEST_F(CFooterVariantTest, AWatchedAdMultipliesByTheZoneWhereThePressStoppedThePointer)
{
    auto& footer = ShowFooter<CMissionSuccessResultFooterContentVariant1>("1");
    auto& slider = footer.Multiplier().Slider();
    PointAt(slider, 0.5f);
    const int soft = Soft();
    Click(footer.Multiplier().VideoButton());
    EXPECT_FALSE(slider.IsRunning());
    EXPECT_EQ(Soft(), soft + 360);
    EXPECT_TRUE(slider.Panels()[2]->IsPulsing());
    // The strip stays up while the picked zone pulses, then the game goes on to the main menu.
    Seconds(1.9f);
    EXPECT_FLOAT_EQ(footer.Object().GetComponent<CCanvasGroup>()->Alpha(), 1.0f);
    Seconds(0.8f);
    EXPECT_EQ(World.Loader.Loaded, std::vector<EGameMode>{EGameMode::MainMenu});
}

TEST_F(CFooterVariantTest, TwoDeclinedOffersRaiseTheNextWhichCountsUpOnceTheFooterIsIn)
{
    Player.Remote.Overrides[ERemoteConfigKey::MissionResultDynamicMultiplierRewards] = "true";
    Offer.RegisterAdSkipped();
    Offer.RegisterAdSkipped();
    auto& footer = ShowFooter<CMissionSuccessResultFooterContentVariant0>("0");
    EXPECT_TRUE(footer.MultiplierState().JustIncreased);
    EXPECT_TRUE(footer.HasTierVisuals());
    auto percent = [&footer] { return footer.Object().FindPath("Video/Percent")->GetComponent<CUiComponentText>()->Text(); };
    auto alpha = [&footer](const char* path) { return footer.Object().FindPath(path)->GetComponent<CCanvasGroup>()->Alpha(); };
    auto& animator = *footer.Object().FindPath("Video")->GetComponent<CAnimator>();
    // By the time the footer is in and the count-up is over, the rare tier's loop stands with its rays.
    Seconds(2);
    EXPECT_EQ(percent().substr(0, 4), "250%");
    EXPECT_TRUE(animator.IsEnabled());
    EXPECT_TRUE(animator.CurrentStateInfo(0).IsName(CMissionSuccessResultFooterContentVariant0::RareLoopStateName));
    EXPECT_EQ(alpha("Video/Rays"), 1);
    EXPECT_EQ(alpha("Video/Lightning"), 0);
    // The offer's word is in capitals like every other button's.
    EXPECT_EQ(footer.Object()
                      .FindPath("Video/Offer/WatchAd/Price")
                      ->GetComponent<CUiComponentText>()
                      ->Text()
                      .find(ToUpper(Text("General.Reward"))) != std::string::npos,
              true);
    const int soft = Soft();
    Click(*footer.Object().FindPath("Video/Offer/WatchAd")->GetComponent<CUiButton>());
    EXPECT_EQ(Soft(), soft + 300);
    EXPECT_EQ(Offer.GetStoredTier(), 0);
    // Hidden with the screen, the footer drops its effects.
    footer.Hide();
    EXPECT_FALSE(animator.IsEnabled());
    EXPECT_EQ(alpha("Video/Rays"), 0);
}

TEST_F(CFooterVariantTest, InTheLateLabelLayoutTheMissOutButtonWaitsForItsLabel)
{
    Player.Remote.Overrides[ERemoteConfigKey::UxButtonLayoutVariant] = "1";
    Player.Remote.Overrides[ERemoteConfigKey::MissionRewardMultiplierVariant] = "0";
    EndMission(EMissionResultType::Success, EMissionFailedType::None, ServerData::EMissionType::Bosses);
    Seconds(0.3f);
    // A skip shows the footer at once; its miss-out button is still closed for a second and a half.
    Click(*Success().Object().FindChild("Backdrop")->GetComponent<CUiButton>());
    Frame();
    auto& button = *Success().Object().FindPath("Footer/Variant0/Video/Continue")->GetComponent<CUiButton>();
    Seconds(1.2f);
    EXPECT_FALSE(button.IsInteractable());
    Seconds(0.5f);
    EXPECT_TRUE(button.IsInteractable());
}

TEST_F(CFooterVariantTest, AnAbandonedAdMultipliesNothingAndContinueStillPaysOnce)
{
    AdWatched = false;
    auto& footer = ShowFooter<CMissionSuccessResultFooterContentVariant3>("3");
    const int soft = Soft();
    Click(footer.Multiplier().VideoButton());
    EXPECT_FALSE(footer.Multiplier().Slider().IsRunning());
    EXPECT_EQ(Soft(), soft);
    EXPECT_TRUE(Success().MissionRewardHandler().HasUnclaimedReward());
    Click(footer.ContinueButton());
    Click(footer.ContinueButton());
    EXPECT_EQ(Soft(), soft + 120);
}

TEST_F(CFooterVariantTest, TheGoldButtonRefreshesTheInterstitialBeforeItClaimsTheOffer)
{
    Player.Remote.Overrides[ERemoteConfigKey::RewardedAdMultiplierOnMissionEnd] = "3";
    auto& footer = ShowFooter<CMissionSuccessResultFooterContentVariant2>("2");
    auto text = [&footer](const char* path) { return footer.Object().FindPath(path)->GetComponent<CUiComponentText>()->Text(); };
    EXPECT_EQ(text("WatchAd/Label"), ToUpper("300% " + Text("General.Reward")));
    EXPECT_EQ(text("Percent"), "200% " + Text("General.Rewards"));
    GiveGold(50);
    const int soft = Soft();
    Click(*footer.PriceButton().Object().GetComponent<CUiButton>());
    EXPECT_EQ(Soft(), soft + 360);
    EXPECT_EQ(Steps, (std::vector<std::string>{"refresh", "claim"}));
    EXPECT_FALSE(Success().MissionRewardHandler().HasUnclaimedReward());
}

TEST_F(CFooterVariantTest, AGoldPressWithoutTheGoldLeavesThePointerSweeping)
{
    auto& footer = ShowFooter<CMissionSuccessResultFooterContentVariant3>("3");
    const int soft = Soft();
    auto goldPacks = std::make_shared<int>(0);
    Player.Bus.Subscribe<CTryOpenGoldenPackMenuSignal>([goldPacks](const CTryOpenGoldenPackMenuSignal&) { ++*goldPacks; });
    ASSERT_TRUE(footer.Multiplier().PriceButton());
    Click(*footer.Multiplier().PriceButton()->Object().GetComponent<CUiButton>());
    EXPECT_TRUE(footer.Multiplier().Slider().IsRunning());
    EXPECT_EQ(Soft(), soft);
    // A gold shortage offers the golden pack (or, when the store has none, says that gold is short).
    EXPECT_EQ(*goldPacks, 1);
}

} // namespace
} // namespace ResultTests

namespace ResultTests
{
namespace
{

TEST_F(CResultMenuTest, LeavingADuelsResultKeepsTheWinDayForAWinnerOrANewcomerOnly)
{
    auto& object = World.Menu().Object().CreateChild("DuelController");
    auto& controller = object.AddComponent<CDuelMissionMenuController>();
    controller.Inject(World.Modes, Player.Remote, *User, World.Loader);
    auto& variables = Player.Get<CUserGlobalVariables>();
    auto lastWin = [&variables] { return variables.GetOrCreate(ServerData::EGlobalVariable::DuelLastWinDayTimeUnix).LongValue(); };
    // A duel is found only while connected, so its player has the server's clock: here a day ahead of the device's.
    const std::int64_t serverNow = OrvaneEngine::CUnixTime::TimestampInMs() + 86'400'000;
    Player.Get<CServerTime>().Init(serverNow);

    // A newcomer keeps the day even after a loss, so the first duels stay friendly.
    controller.ReturnToMainMenu();
    EXPECT_EQ(lastWin(), OrvaneEngine::CUnixTime::GetDay(serverNow, 0));
    EXPECT_EQ(World.Loader.Loaded, std::vector<EGameMode>{EGameMode::MainMenu});

    variables.SetVariable(ServerData::EGlobalVariable::DuelLastWinDayTimeUnix, 0L);
    variables.SetVariable(ServerData::EGlobalVariable::DuelPlayCount, 3);
    controller.ReturnToMainMenu();
    EXPECT_EQ(lastWin(), 0);
    EXPECT_FALSE(controller.IsDynamicMultiplierSupported());
    EXPECT_EQ(controller.ClaimDelayExtension(), 0);
}

} // namespace
} // namespace ResultTests
