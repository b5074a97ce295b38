#include "game/mission/flow/MissionCleaner.h"

#include "engine/events/EventBus.h"
#include "game/characters/CharacterModelPool.h"
#include "game/impacts/ImpactCollection.h"
#include "game/messages/GameModeQueries.h"
#include "game/messages/LoadingSignals.h"
#include "game/mission/targets/MissionTargetCollection.h"
#include "game/mounts/ParachutePool.h"
#include "game/pools/ItemTemplatePool.h"
#include "game/ragdolls/Ragdoll.h"
#include "game/vehicles/spawning/VehicleCollection.h"
#include "game/vehicles/spawning/VehiclePool.h"
#include "game/vfx/VfxPool.h"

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
    // The targets hand their models back first, whichever of the two hears the signal first; so do the vehicles,
    // whose crews sit in them.
    if (_targetCollection)
    {
        _targetCollection->Clear();
    }
    if (_vehicleCollection)
    {
        _vehicleCollection->Clear();
    }
    // In the order parachutes, character models, ragdolls, vehicles, impacts, effects, item templates.
    if (_parachutePool)
    {
        _parachutePool->Dispose();
    }
    if (_characterModelPool)
    {
        _characterModelPool->Dispose();
    }
    if (_ragdollPool)
    {
        _ragdollPool->Dispose();
    }
    if (_vehiclePool)
    {
        _vehiclePool->Dispose();
    }
    if (_impactPool)
    {
        _impactPool->Dispose();
    }
    if (_vfxPool)
    {
        _vfxPool->Dispose();
    }
    if (_itemTemplatePool)
    {
        _itemTemplatePool->Dispose();
    }
}

} // namespace Morvik
