#include "game/mission/flow/MissionCleaner.h"

#include "engine/events/EventBus.h"
#include "game/impacts/ImpactCollection.h"
#include "game/messages/modes/GameModeQueries.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/mission/targets/MissionTargetCollection.h"
#include "game/pools/IActorPools.h"
#include "game/pools/ItemTemplatePool.h"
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
    // The targets hand their models back first, whichever of the two hears the signal first; then the actors' pools
    // hand back the vehicles, whose crews sit in them, before they empty.
    if (_targetCollection)
    {
        _targetCollection->Clear();
    }
    // In the order the actors' pools, impacts, effects, item templates.
    if (_actorPools)
    {
        _actorPools->Dispose();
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
