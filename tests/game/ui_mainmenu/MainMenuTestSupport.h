#pragma once

// The main menu is tested in the game's screen test scene.

#include "engine/infoviews/SimpleTooltip.h"
#include "game/messages/modes/GameModeData.h"
#include "game/messages/ui/MapSignals.h"
#include "game/ui/hud/GameModeHudManager.h"
#include "game/ui/mainmenu/MainMenuHud.h"
#include "support/game/GameUiTest.h"

#include <memory>
#include <string>
#include <vector>

namespace MainMenuTests
{

using namespace GameUiTests;
using CMainMenuTest = CGameUiTest;

/// The main menu as a player past the tutorial mission reaches it, with the kinds of mission chosen on its map and the
/// tooltips shown kept in order.
class CLoadedMainMenuTest : public CMainMenuTest
{
protected:
    void SetUp() override
    {
        LoadMainMenuScene();
        Player.Bus.Subscribe<Morvik::COnMissionTypeChangedSignal>([this](const Morvik::COnMissionTypeChangedSignal& signal)
                                                                  { Selections.push_back(signal); });
        Player.Bus.Subscribe<OrvaneEngine::CSignalTooltip>([this](const OrvaneEngine::CSignalTooltip& signal)
                                                           { Tooltips.push_back(signal.Content); });
        SubscribeBeforeLoading();
        CompleteTutorialMission();
        LoadMode(std::make_shared<Morvik::CMainMenuGameMode>());
        Seconds(0.5f);
    }

    /// What a test also listens to from the menu's first load on.
    virtual void SubscribeBeforeLoading() {}

    Morvik::CMainMenuHud& Hud() const
    {
        return *Resolve<Morvik::CGameModeHudManager>().GetHud<Morvik::CMainMenuHud>(Morvik::EGameMode::MainMenu);
    }

    std::vector<Morvik::COnMissionTypeChangedSignal> Selections;
    std::vector<std::string> Tooltips;
};

} // namespace MainMenuTests
