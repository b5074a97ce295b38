/*
 * Answers the escape signal while the main menu mode is active, trying one step after another: the
 * current menu, then the map tab, then the settings menu. The first step that applies ends the
 * press, so the order of the checks is the behaviour. Inject must run before Initialize, which
 * subscribes through the injected event bus.
 */
#include "game/ui/menus/backkey/MenuEscapeHandlerMainMenu.h"

#include "engine/events/EventBus.h"
#include "engine/menus/IMenuManager.h"
#include "game/messages/gameplay/InputSignals.h"
#include "game/messages/modes/GameModeData.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/modes/GameModeManager.h"
#include "game/ui/hud/GameModeHudManager.h"
#include "game/ui/mainmenu/MainMenuHud.h"

namespace Morvik
{

using namespace OrvaneEngine;

void CMenuEscapeHandlerMainMenu::Inject(IEventBus& eventBus, IMenuManager& menuManager, IGameModeManager& gameModeManager,
                                        CGameModeHudManager& gameModeHudManager)
{
    _eventBus = &eventBus;
    _menuManager = &menuManager;
    _gameModeManager = &gameModeManager;
    _gameModeHudManager = &gameModeHudManager;
}

void CMenuEscapeHandlerMainMenu::Initialize()
{
    _eventBus->Subscribe(this, &CMenuEscapeHandlerMainMenu::OnEscapePressed);
}

void CMenuEscapeHandlerMainMenu::OnEscapePressed(const CEscapePressedSignal&)
{
    if (!_gameModeManager->IsGameModeActive(EGameMode::MainMenu))
    {
        return;
    }
    if (_menuManager->TryEscapeCurrentMenu())
    {
        return;
    }
    // A menu that is still active refused the key.
    if (_menuManager->IsActive())
    {
        return;
    }
    if (TryEscapeToMapTab())
    {
        return;
    }
    // Reached only when no menu is active and the map tab is already showing or there is no HUD.
    _eventBus->Send(COpenMenuSignal(EMenuId::SettingsMenu, false));
}

bool CMenuEscapeHandlerMainMenu::TryEscapeToMapTab()
{
    auto* hud = _gameModeHudManager->GetHud<CMainMenuHud>(EGameMode::MainMenu);
    // A missing HUD counts as not handled, so the press goes on to the settings menu.
    if (!hud || hud->ActiveTab() == EMainMenuHudTabId::Map)
    {
        return false;
    }
    hud->SwitchTab(EMainMenuHudTabId::Map);
    return true;
}

} // namespace Morvik
