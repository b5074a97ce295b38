#include "engine/menus/MenuSignals.h"
#include "data/values/EEntityModificationSource.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/messages/gameplay/InputSignals.h"
#include "game/messages/modes/GameModeData.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/messages/ui/MenuSignals.h"
#include "TutorialFixture.h"

using namespace Morvik;
using namespace TutorialTests;
using ServerData::ETutorialType;

namespace
{

class CMainMenuTutorialsTest : public CTutorialTest
{
protected:
    CMainMenuTutorialsTest()
    {
        // Past the first mission, as every player who reaches the main menu is.
        Player.Get<CUser>().Progress().Tutorial().SetCompleted(ETutorialType::TutorialMission);
        Manager();
    }

    bool IsComplete(ETutorialType type) { return Player.Get<CUser>().Progress().Tutorial().IsComplete(type); }
};

TEST_F(CMainMenuTutorialsTest, ThePlayTutorialStartsOnTheFirstMainMenuAndEndsWhenTheMainMenuIsLeftAfterPlay)
{
    auto mainMenu = std::make_shared<CMainMenuGameMode>();
    // A mission's load is not the main menu's.
    EnterMission();
    SendAndStep(CGameModeLoadedSignal(Modes.Current));
    EXPECT_TRUE(Started.empty());

    Modes.Current = mainMenu;
    SendAndStep(CGameModeLoadedSignal(mainMenu));
    ASSERT_EQ(Started.size(), 1u);
    EXPECT_EQ(Started[0].Type, ETutorialType::MainMenuPlayMission);
    SendAndStep(CGameModeActivatedSignal(mainMenu));
    // Leaving before play was pressed does not finish it: the energy spent is the step that counts.
    SendAndStep(CEntityChangedSignal(nullptr, nullptr, ServerData::EEntityModificationSource::StartLevel, ""));
    EXPECT_FALSE(IsComplete(ETutorialType::MainMenuPlayMission));
    SendAndStep(CGameModeDeactivatedSignal(mainMenu, EGameMode::GamePlay));
    EXPECT_TRUE(IsComplete(ETutorialType::MainMenuPlayMission));
    EXPECT_EQ(Steps(ETutorialType::MainMenuPlayMission), (std::vector<std::string>{"StartTutorial", "ClickPlay"}));

    // Done once is done.
    SendAndStep(CGameModeLoadedSignal(mainMenu));
    EXPECT_EQ(Started.size(), 1u);
}

TEST_F(CMainMenuTutorialsTest, ThePlayTutorialStartedAfterTheMapCameUpLetsGoWhenAMissionLoadsAndComesAgainAfter)
{
    // Another tutorial held the manager while the map came up: this one starts only after its activation went by.
    auto mainMenu = std::make_shared<CMainMenuGameMode>();
    Modes.Current = mainMenu;
    SendAndStep(CGameModeActivatedSignal(mainMenu));
    SendAndStep(CGameModeLoadedSignal(mainMenu));
    ASSERT_EQ(Started.size(), 1u);
    ASSERT_TRUE(Manager().IsRunning());

    // Play pressed at once: the mission's load lets it go, so the mission's start does not take it up.
    SendAndStep(CEntityChangedSignal(nullptr, nullptr, ServerData::EEntityModificationSource::StartLevel, ""));
    auto mission = std::make_shared<CGamePlayMode>(CGamePlayMode::SData{});
    SendAndStep(CGameModeLoadStartedSignal(mission));
    EXPECT_EQ(Canceled.size(), 1u);
    EXPECT_FALSE(Manager().IsRunning());
    EXPECT_EQ(Manager().CurrentProcess(), nullptr);
    EXPECT_FALSE(IsComplete(ETutorialType::MainMenuPlayMission));
    Modes.Current = mission;
    SendAndStep(CGameModeActivatedSignal(mission));
    EXPECT_FALSE(Manager().IsRunning());

    // The next main menu with no mission won shows it from its start.
    Modes.Current = mainMenu;
    SendAndStep(CGameModeLoadedSignal(mainMenu));
    EXPECT_EQ(Started.size(), 2u);
}

TEST_F(CMainMenuTutorialsTest, AMissionLoadedWithoutPressingPlayLetsThePlayTutorialGoOnItsWay)
{
    // The map is up and the tutorial points at the play button, but the mission comes by another way: the lock that
    // leaves only the play button must not go with it into the mission.
    auto mainMenu = std::make_shared<CMainMenuGameMode>();
    Modes.Current = mainMenu;
    SendAndStep(CGameModeLoadedSignal(mainMenu));
    SendAndStep(CGameModeActivatedSignal(mainMenu));
    ASSERT_TRUE(Manager().IsRunning());
    SendAndStep(CGameModeLoadStartedSignal(std::make_shared<CGamePlayMode>(CGamePlayMode::SData{})));
    EXPECT_EQ(Canceled.size(), 1u);
    EXPECT_FALSE(Manager().IsRunning());
    EXPECT_FALSE(Events->IsInputLocked());
    EXPECT_FALSE(IsComplete(ETutorialType::MainMenuPlayMission));

    // Pressed, play spends the energy and starts the load within one frame: the tutorial holds on to its finish.
    SendAndStep(CGameModeLoadedSignal(mainMenu));
    SendAndStep(CGameModeActivatedSignal(mainMenu));
    ASSERT_TRUE(Manager().IsRunning());
    Player.Bus.Send(CMissionPlayButtonClicked());
    Player.Bus.Send(CEntityChangedSignal(nullptr, nullptr, ServerData::EEntityModificationSource::StartLevel, ""));
    SendAndStep(CGameModeLoadStartedSignal(std::make_shared<CGamePlayMode>(CGamePlayMode::SData{})));
    EXPECT_EQ(Canceled.size(), 1u);
    SendAndStep(CGameModeDeactivatedSignal(mainMenu, EGameMode::GamePlay));
    EXPECT_TRUE(IsComplete(ETutorialType::MainMenuPlayMission));
    EXPECT_EQ(Steps(ETutorialType::MainMenuPlayMission), (std::vector<std::string>{"StartTutorial", "StartTutorial", "ClickPlay"}));
}

TEST_F(CMainMenuTutorialsTest, TheSecondPinchOfAMissionFreezesItForTheOneFingerAdviceUntilTheCommentatorCloses)
{
    // Pinches on the main menu do not count.
    Modes.Current = std::make_shared<CMainMenuGameMode>();
    SendAndStep(CPinchStartSignal{});
    EnterMission();
    SendAndStep(CMissionStartSignal{});
    SendAndStep(CPinchStartSignal{});
    EXPECT_TRUE(Commentators.empty());
    // A new mission starts the count again.
    SendAndStep(CMissionStartSignal{});
    SendAndStep(CPinchStartSignal{});
    EXPECT_TRUE(Commentators.empty());
    SendAndStep(CPinchStartSignal{});
    ASSERT_EQ(Commentators.size(), 1u);
    EXPECT_EQ(Commentators[0].TextLocalizationKey, "Tutorial.OneFingerRecommended");
    EXPECT_TRUE(Commentators[0].UseBackground);
    EXPECT_FLOAT_EQ(Commentators[0].TabToContinueDelay, 2.0f);
    ASSERT_EQ(Freezes.size(), 1u);
    EXPECT_TRUE(Freezes[0].Freeze);
    EXPECT_EQ(Steps(ETutorialType::OneFingerRecommended), (std::vector<std::string>{"StartTutorial", "Show dialog"}));

    SendAndStep(OrvaneEngine::CMenuCloseEndSignal(static_cast<std::int32_t>(EMenuId::TutorialCommentator)));
    ASSERT_EQ(Freezes.size(), 2u);
    EXPECT_FALSE(Freezes[1].Freeze);
    EXPECT_TRUE(IsComplete(ETutorialType::OneFingerRecommended));
    SendAndStep(CPinchStartSignal{});
    SendAndStep(CPinchStartSignal{});
    EXPECT_EQ(Commentators.size(), 1u);
}

} // namespace
