/*
 * Checks the numbers and the welcome dialog of repeated passes through the campaign. Both depend
 * on the global variable that holds the current cycle, where an unset cycle means the first pass.
 * The provider turns tiers and chapters into their shown numbers and back, and the welcome handler
 * listens for loaded game modes and remembers the last cycle it greeted.
 */
#include "game/messages/modes/GameModeData.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/messages/ui/DialogSignals.h"
#include "game/player/campaign/NewGamePlusProvider.h"
#include "game/player/campaign/NewGamePlusWelcomeHandler.h"
#include "game/player/globals/UserGlobalVariables.h"
#include "support/game/PlayerWorld.h"

#include <gtest/gtest.h>

using namespace Morvik;
using namespace ServerData;
using MorvikTest::CPlayerWorld;

TEST(CNewGamePlusTest, TiersGrowWithTheCycleAndThePowerTierStopsAtThirty)
{
    CPlayerWorld world;
    auto& provider = world.Get<CNewGamePlusProvider>();
    ASSERT_EQ(provider.ChaptersPerCycle(), 30);
    EXPECT_FALSE(provider.IsActive());
    EXPECT_EQ(provider.GetDisplayTier(7), 7);
    world.Get<CUserGlobalVariables>().SetVariable(EGlobalVariable::NewGamePlusCycle, 1);
    EXPECT_TRUE(provider.IsActive());
    // Each cycle adds 30 chapters: 7 + 1 * 30 = 37, and chapter 3 shows as 33.
    EXPECT_EQ(provider.GetDisplayTier(7), 37);
    EXPECT_EQ(provider.GetDisplayChapterNumber(3), 33);
    // The power tier is capped at 30, so 37 becomes 30, while tier 0 reaches 30 exactly.
    EXPECT_EQ(provider.GetPowerTier(7), 30);
    EXPECT_EQ(provider.GetPowerTier(0), 30);
    // The way back from shown to content tier counts from 1: 31 starts over at 1, but 30 and 60
    // are the last tier of their cycle and give 30, not 0.
    for (const auto& [display, content] : std::vector<std::pair<int, int>>{{30, 30}, {31, 1}, {60, 30}})
    {
        EXPECT_EQ(provider.GetContentTier(display), content) << display;
    }
}

TEST(CNewGamePlusTest, TheWelcomeIsAskedForOncePerCycleAndOnlyInTheMainMenu)
{
    CPlayerWorld world;
    auto& variables = world.Get<CUserGlobalVariables>();
    CNewGamePlusWelcomeHandler handler(world.Bus, world.Get<CNewGamePlusProvider>(), variables);
    // Called before the first mode is loaded, so the handler hears each of the signals sent below.
    handler.Initialize();
    int welcomes = 0;
    world.Bus.Subscribe<CNewGamePlusWelcomeDialogSignal>([&welcomes](const CNewGamePlusWelcomeDialogSignal&) { ++welcomes; });
    const auto mainMenu = [&world] { world.Bus.Send(CGameModeLoadedSignal(std::make_shared<CMainMenuGameMode>())); };

    mainMenu();
    EXPECT_EQ(welcomes, 0) << "the first pass has no welcome";
    variables.SetVariable(EGlobalVariable::NewGamePlusCycle, 1);
    world.Bus.Send(CGameModeLoadedSignal(std::make_shared<CGamePlayMode>(CGamePlayMode::SData{})));
    EXPECT_EQ(welcomes, 0);
    mainMenu();
    // The second menu load finds the shown cycle equal to the current one and stays silent.
    mainMenu();
    EXPECT_EQ(welcomes, 1);
    EXPECT_EQ(variables.GetOrCreate(EGlobalVariable::NewGamePlusWelcomeShownCycle).IntValue(), 1);
    // Cycle 2 is now ahead of the remembered 1, so the next menu load asks for the welcome again.
    variables.IncrementValue(EGlobalVariable::NewGamePlusCycle);
    mainMenu();
    EXPECT_EQ(welcomes, 2);
}
