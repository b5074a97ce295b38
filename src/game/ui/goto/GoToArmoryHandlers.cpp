/*
 * Leads the player from a shortcut to the right place in the main menu's armory. The handlers
 * share one pattern: close the open menus, reach the armory tab, point at a button, a weapon or a
 * part panel, then wait briefly before the task ends. Conditions that rule the trip out are
 * checked before any menu closes, so a refused press leaves the screen as it was. RequireArmoryTab
 * gives them the tab or throws.
 */
#include "game/ui/goto/GoToArmoryHandlers.h"

#include "engine/infoviews/SimpleTooltip.h"
#include "data/weapons/WeaponConfig.h"
#include "game/messages/modes/GameModeData.h"
#include "game/modes/GameModeManager.h"
#include "game/player/User.h"
#include "game/player/weapons/ArmoryWeaponListing.h"
#include "game/player/weapons/UserWeapons.h"
#include "game/player/weapons/Weapon.h"
#include "game/ui/armory/ArmoryTabContent.h"
#include "game/ui/armory/parts/WeaponPartsPanel.h"
#include "game/ui/armory/weapons/ArmorySelectWeaponPanel.h"
#include "game/ui/goto/GoToHandlers.h"
#include "game/ui/hud/GameModeHudManager.h"
#include "game/ui/mainmenu/MainMenuHud.h"

#include <stdexcept>

namespace Morvik
{

using namespace Platform;

// Returns a reference so callers need no null check; a tab holding other content is an error here,
// not a case to pass over.
CArmoryTabContent& RequireArmoryTab(CMainMenuHud& hud)
{
    auto* armory = hud.GetTabContent<CArmoryTabContent>(EMainMenuHudTabId::Armoury);
    if (!armory)
    {
        throw std::runtime_error("the main menu's armory tab is not the armory");
    }
    return *armory;
}

CTask<> CGoToHandlerArmory::OnProcess()
{
    co_await CloseAllMenus(0.25f);
    CMainMenuHud& hud = MainMenuHud();
    hud.SwitchTab(EMainMenuHudTabId::Armoury);
    // Gives the tab switch time before the button pulses, so the pulse is not spent during the
    // change.
    co_await Wait(0.4f);
    if (auto* panel = RequireArmoryTab(hud).GetWeaponSelectPanel())
    {
        panel->PulseUpgradeButton();
    }
    co_await Wait(0.5f);
}

void CGoToHandlerWeaponForHc::Inject(OrvaneEngine::IEventBus& eventBus, CUser& user, CGameModeHudManager& hudManager,
                                     const CArmoryWeaponListing& listing)
{
    CMainMenuGotoHandler::Inject(eventBus, user, hudManager);
    _listing = &listing;
}

CTask<> CGoToHandlerWeaponForHc::OnProcess()
{
    const ServerData::CWeaponConfig* config = Data()->WeaponCfg;
    // Checked while the menus are still open, so a weapon that is not listed leaves the player
    // where they were with only the tooltip.
    if (!_listing->Lists(config->Id()))
    {
        // A rifle the armory hides, such as an opponent's event rifle in the league: the press says so rather than
        // lead nowhere.
        EventBus->Send(OrvaneEngine::CSignalTooltip("Tooltip.NotAvailable"));
        co_return;
    }
    co_await CloseAllMenus(0.25f);
    CMainMenuHud& hud = MainMenuHud();
    CArmoryTabContent& armory = RequireArmoryTab(hud);
    // Has to be read before the switch, which makes the armory the active tab and would hide
    // whether the player was already there.
    const EMainMenuHudTabId before = hud.ActiveTab();
    hud.SwitchTab(EMainMenuHudTabId::Armoury);
    // The pause is for the tab change only; from within the armory the scroll starts at once.
    if (before != EMainMenuHudTabId::Armoury)
    {
        co_await Wait(0.3f);
    }
    const auto& equipped = User->Weapons().EquippedWeapon();
    // The weapon's own tier wins, then the equipped weapon's, then 1. A config with tier 3 scrolls
    // to 3; one without a tier goes to 4 if the equipped weapon is of tier 4, and to 1 if nothing
    // is equipped.
    const int tier = config->Tier().value_or(equipped ? equipped->Tier() : 1);
    if (auto* panel = armory.GetWeaponSelectPanel())
    {
        panel->ScrollToWeapon(config->Id(), tier);
    }
    co_await Wait(0.5f);
}

void CGoToHandlerRecommendedWeaponPart::Inject(OrvaneEngine::IEventBus& eventBus, CUser& user, CGameModeHudManager& hudManager,
                                               IGameModeManager& gameModeManager)
{
    CMainMenuGotoHandler::Inject(eventBus, user, hudManager);
    _gameModeManager = &gameModeManager;
}

CTask<> CGoToHandlerRecommendedWeaponPart::OnProcess()
{
    // Outside the main menu the press does nothing, and the open menus stay.
    if (!_gameModeManager->IsGameModeActive(EGameMode::MainMenu))
    {
        co_return;
    }
    // Copied before the first wait, so the steps after it do not depend on the handler's data.
    const auto part = Data()->PartType;
    co_await CloseAllMenus(0.25f);
    RequireArmoryTab(MainMenuHud()).ScrollAndFocusToPartPanel(part);
    co_await Wait(0.5f);
}

} // namespace Morvik
