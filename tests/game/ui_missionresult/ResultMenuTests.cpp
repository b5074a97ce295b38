#include "MissionResultTestSupport.h"

#include "data/campaign/CampaignIds.h"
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
#include "game/mission/EMissionFailedType.h"
#include "game/ui/missionresult/MissionResultMenu.h"
#include "game/ui/missionresult/MissionResultMenuFailedState.h"
#include "game/ui/missionresult/MissionResultsSource.h"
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

} // namespace
} // namespace ResultTests
