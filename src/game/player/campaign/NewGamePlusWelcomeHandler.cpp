/*
 * Turns the loading of the main menu into a request for the welcome dialog. The current cycle is
 * compared with the last cycle recorded as shown, and both live in the global variables, so the
 * handler keeps no progress of its own.
 */
#include "game/player/campaign/NewGamePlusWelcomeHandler.h"

#include "engine/events/EventBus.h"
#include "game/messages/modes/GameModeData.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/messages/ui/DialogSignals.h"
#include "game/player/campaign/NewGamePlusProvider.h"
#include "game/player/globals/UserGlobalVariables.h"

namespace Morvik
{

using ServerData::EGlobalVariable;

void CNewGamePlusWelcomeHandler::Initialize()
{
    _eventBus.Subscribe(this, &CNewGamePlusWelcomeHandler::OnGameModeLoaded);
}

void CNewGamePlusWelcomeHandler::OnGameModeLoaded(const CGameModeLoadedSignal& signal)
{
    // The cast gives null for other game modes, and their loading is ignored.
    if (std::dynamic_pointer_cast<CMainMenuGameMode>(signal.GameMode))
    {
        TryShowWelcome();
    }
}

void CNewGamePlusWelcomeHandler::TryShowWelcome()
{
    const int cycle = _newGamePlus.Cycle();
    // A cycle of 0 is the first run and has no welcome. With 1 recorded, cycle 2 asks and records
    // 2; further loads in cycle 2 stop here.
    if (cycle <= 0 || _globalVariables.GetOrCreate(EGlobalVariable::NewGamePlusWelcomeShownCycle).IntValue() >= cycle)
    {
        return;
    }
    // Recorded before the dialog is asked for, so a cycle asks once even when the dialog never shows.
    _globalVariables.SetVariable(EGlobalVariable::NewGamePlusWelcomeShownCycle, cycle);
    _eventBus.Send(CNewGamePlusWelcomeDialogSignal());
}

} // namespace Morvik
