#include "game/mission/MissionCleaner.h"

#include "engine/events/EventBus.h"
#include "game/characters/CharacterModelPool.h"
#include "game/messages/LoadingSignals.h"
#include "game/mission/GameModeQueries.h"

namespace Morvik
{

void CMissionCleaner::Initialize()
{
    _eventBus.Subscribe(this, &CMissionCleaner::OnGameModeDeactivated);
}

void CMissionCleaner::OnGameModeDeactivated(const CGameModeDeactivatedSignal& signal)
{
    if (!GameModeQueries::IsGamePlay(signal.GameMode.get()) || GameModeQueries::IsGamePlay(signal.NextGameMode))
    {
        return;
    }
    // In the order parachutes, character models, ragdolls, vehicles, impacts, effects, item templates.
    // PENDING: the parachute, ragdoll, vehicle, impact, effect and item-template pools are not in the game yet.
    if (_characterModelPool)
    {
        _characterModelPool->Dispose();
    }
}

} // namespace Morvik
