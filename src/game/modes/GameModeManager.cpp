/*
 * Keeps the last announced game mode and hands the same shared pointer to whoever asks for it over
 * the event bus.
 */
#include "game/modes/GameModeManager.h"

#include "engine/events/EventBus.h"
#include "game/messages/modes/LoadingSignals.h"

namespace Morvik
{

void CGameModeManager::Initialize()
{
    _eventBus.Subscribe(this, &CGameModeManager::OnGameModeLoaded);
    _eventBus.AddTaskHandler(this, &CGameModeManager::OnGetCurrentGameModeData);
}

void CGameModeManager::OnGameModeLoaded(const CGameModeLoadedSignal& signal)
{
    // A signal without a mode is ignored: IsGameModeActive dereferences _current without a check.
    if (signal.GameMode)
    {
        _current = signal.GameMode;
    }
}

CGetCurrentGameModeDataResponse CGameModeManager::OnGetCurrentGameModeData(const CGetCurrentGameModeDataRequest&)
{
    return CGetCurrentGameModeDataResponse(_current);
}

} // namespace Morvik
