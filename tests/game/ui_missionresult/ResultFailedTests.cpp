#include "platform/scene/Object.h"
#include "platform/ui/CanvasGroup.h"
#include "game/messages/account/UserRequests.h"
#include "game/messages/economy/ProgressionSignals.h"
#include "game/messages/ui/DialogSignals.h"
#include "game/player/User.h"
#include "game/ui/internet/MissionEnterInternetChecker.h"
#include "game/ui/missionresult/MissionResultMenu.h"
#include "ResultMenuTest.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace ResultTests
{
namespace
{

TEST_F(CResultMenuTest, AFailureFreezesTheMissionAndEntersWithItsInputLocked)
{
    EndMission(EMissionResultType::Failed, EMissionFailedType::Died);
    auto& menu = World.Menu();
    ASSERT_EQ(menu.CurrentState(), &Failed());
    EXPECT_EQ(Freezes, std::vector<bool>{true});
    EXPECT_EQ(Failed().Object().FindPath("Header/Title")->GetComponent<CUiComponentText>()->Text(), "MissionFailed.1.Title");
    // It sounds as it comes in, as a won mission's chime does.
    EXPECT_EQ(std::count(Player.Audio.Played.begin(), Player.Audio.Played.end(), "sounds/mission_failed.wav"), 1);
    // The top bar that the screen brings in over itself stays touchable beside it.
    EXPECT_EQ(HeldLocks(), (std::vector<std::string>{"MorvikMenu MissionResultMenu", "MissionResultMenuState", "TopBar"}));

    // A tap on the background does not shorten the entrance.
    Click(*Failed().Object().FindChild("Backdrop")->GetComponent<CUiButton>());
    Seconds(1.0f);
    EXPECT_EQ(HeldLocks(), (std::vector<std::string>{"MorvikMenu MissionResultMenu", "MissionResultMenuState", "TopBar"}));
    Seconds(0.6f);
    EXPECT_EQ(HeldLocks(), (std::vector<std::string>{"MorvikMenu MissionResultMenu", "TopBar"}));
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
    EXPECT_EQ(Player.LoadedMissions[0].MissionConfig.get(), &World.Modes.GetGameModeData<CGamePlayMode>()->MissionConfig());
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

} // namespace
} // namespace ResultTests
