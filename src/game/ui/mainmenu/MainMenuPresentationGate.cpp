/*
 * Answers whether a queued pop-up may show over the main menu right now, by polling the game mode,
 * the menus, the tutorial and two triggers; no answer is cached. The checks nest: a secondary
 * pop-up needs all that a priority one needs, and also that no priority pop-up is pending and that
 * the map is the open tab. Inject has to run first, as the mode, menu and HUD managers are used
 * without a null check.
 */
#include "game/ui/mainmenu/MainMenuPresentationGate.h"

#include "engine/menus/IMenuManager.h"
#include "game/messages/modes/GameModeData.h"
#include "game/messages/tutorial/ITutorialManager.h"
#include "game/modes/GameModeManager.h"
#include "game/ui/diorama/DioramaMenuTrigger.h"
#include "game/ui/hud/GameModeHudManager.h"
#include "game/ui/mainmenu/MainMenuHud.h"
#include "game/ui/subscription/SubscriptionOfferMenuTrigger.h"

namespace Morvik
{

void CMainMenuPresentationGate::Inject(CSubscriptionOfferMenuTrigger* subscriptionOfferTrigger, CGameModeHudManager& gameModeHudManager,
                                       CDioramaMenuTrigger* dioramaMenuTrigger, IGameModeManager& gameModeManager,
                                       ITutorialManager* tutorialManager, OrvaneEngine::IMenuManager& menuManager)
{
    _subscriptionOfferTrigger = subscriptionOfferTrigger;
    _gameModeHudManager = &gameModeHudManager;
    _dioramaMenuTrigger = dioramaMenuTrigger;
    _gameModeManager = &gameModeManager;
    _tutorialManager = tutorialManager;
    _menuManager = &menuManager;
}

bool CMainMenuPresentationGate::IsPriorityPopupPending() const
{
    if (_subscriptionOfferTrigger && _subscriptionOfferTrigger->IsSubscriptionOfferPopUpPending())
    {
        return true;
    }
    return _dioramaMenuTrigger && _dioramaMenuTrigger->IsDioramaPopUpPending();
}

bool CMainMenuPresentationGate::CanPresentPriority() const
{
    if (!_gameModeManager->IsGameModeActive(EGameMode::MainMenu))
    {
        return false;
    }
    if (_menuManager->IsActive())
    {
        return false;
    }
    return !_tutorialManager || !_tutorialManager->IsRunning();
}

bool CMainMenuPresentationGate::CanPresentSecondary() const
{
    if (!CanPresentPriority() || IsPriorityPopupPending())
    {
        return false;
    }
    // CanPresentPriority has ruled out a running tutorial already; a follow-up still being
    // evaluated holds back the secondary pop-ups alone.
    if (_tutorialManager && _tutorialManager->IsFollowUpEvaluationPending())
    {
        return false;
    }
    // With no main-menu HUD there is no open tab to ask about, so the answer is no.
    const auto* hud = _gameModeHudManager->GetHud<CMainMenuHud>(EGameMode::MainMenu);
    return hud && hud->ActiveTab() == EMainMenuHudTabId::Map;
}

} // namespace Morvik
