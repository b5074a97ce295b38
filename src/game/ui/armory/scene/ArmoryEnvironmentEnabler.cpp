/*
 * Switches a holder object on and off with the Armoury tab. It starts hidden, follows the tab
 * signals, and is hidden by the load of any game mode that isn't the main menu.
 */
#include "game/ui/armory/scene/ArmoryEnvironmentEnabler.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "engine/events/EventBus.h"
#include "game/messages/modes/GameModeData.h"
#include "game/messages/modes/GameModeQueries.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/messages/ui/UiSignals.h"
#include "game/ui/mainmenu/MainMenuHudTabId.h"

namespace Morvik
{

REGISTER_COMPONENT(CArmoryEnvironmentEnabler);

void CArmoryEnvironmentEnabler::Initialize()
{
    _eventBus->Subscribe(this, &CArmoryEnvironmentEnabler::OnTabSwitched);
    _eventBus->Subscribe(this, &CArmoryEnvironmentEnabler::OnGameModeLoaded);
    SetActive(false);
}

void CArmoryEnvironmentEnabler::SetActive(bool active) const
{
    // Repeated requests for the same state don't reach the holder.
    if (_holder->ActiveSelf() != active)
    {
        _holder->SetActive(active);
    }
}

bool CArmoryEnvironmentEnabler::IsActiveHolder() const
{
    return _holder->ActiveSelf();
}

void CArmoryEnvironmentEnabler::OnTabSwitched(const CMainMenuHudTabSwitchedSignal& signal)
{
    // Each branch needs the holder in the opposite state, so a signal about two other tabs changes
    // nothing.
    if (IsActiveHolder() && signal.ClosedTab == EMainMenuHudTabId::Armoury)
    {
        SetActive(false);
    }
    else if (!IsActiveHolder() && signal.OpenedTab == EMainMenuHudTabId::Armoury)
    {
        SetActive(true);
    }
}

void CArmoryEnvironmentEnabler::OnGameModeLoaded(const CGameModeLoadedSignal& signal)
{
    // Covers leaving the menu with the tab still open. Loading the main menu itself shows nothing;
    // that waits for a tab signal.
    if (!GameModeQueries::IsMainMenu(signal.GameMode.get()))
    {
        SetActive(false);
    }
}

} // namespace Morvik
