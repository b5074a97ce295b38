/*
 * Keeps two lists of living mission targets, named after the shooter and not after what they hold,
 * and picks from them at random. A change of agent count rebuilds both lists from the mission's
 * collection, and leaving a gameplay mode empties them. GetTarget reads one list per call and
 * falls back on the injected player just for enemy shooters.
 */
#include "game/mission/targets/TargetsHandler.h"

#include "platform/core/RandomSource.h"
#include "engine/events/EventBus.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/messages/modes/GameModeQueries.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/mission/targets/MissionTargetCollection.h"
#include "game/world/player/PlayerTarget.h"

namespace Morvik
{

CTargetsHandler::CTargetsHandler(CMissionTargetCollection& targetCollection, OrvaneEngine::IEventBus& eventBus)
    : _targetCollection(targetCollection), _eventBus(eventBus)
{
}

void CTargetsHandler::Inject(CPlayerTarget* playerTarget)
{
    // With null here, an enemy shooter that finds no ally gets an empty reference.
    _playerTarget = Platform::CRef<ITargetable>(playerTarget);
}

void CTargetsHandler::Initialize()
{
    _eventBus.Subscribe(this, &CTargetsHandler::OnAgentCountChanged);
    _eventBus.Subscribe(this, &CTargetsHandler::OnGameModeDeactivated);
}

Platform::CRef<ITargetable> CTargetsHandler::GetTarget(bool targetPlayer)
{
    std::vector<Platform::CRef<ITargetable>>& targets = targetPlayer ? _enemyTargets : _friendlyTargets;
    if (targets.empty())
    {
        return targetPlayer ? _playerTarget : Platform::CRef<ITargetable>();
    }
    // The early return above leaves at least one target. The index has to stay below the size:
    // three targets allow 0, 1 and 2, so Range must leave its upper bound out.
    const int index = Platform::CRandomSource::Global().Range(0, static_cast<int>(targets.size()));
    return targets[static_cast<std::size_t>(index)];
}

void CTargetsHandler::RefreshTargets()
{
    // Both lists start empty on each rebuild; otherwise survivors would be listed twice and the
    // dead would stay.
    _friendlyTargets.clear();
    _enemyTargets.clear();
    for (ITargetableMissionTarget* target : _targetCollection.GetMissionTargetsAlive<ITargetableMissionTarget>())
    {
        ITargetable& targetable = target->Target();
        (targetable.IsEnemy() ? _friendlyTargets : _enemyTargets).emplace_back(&targetable);
    }
}

void CTargetsHandler::OnAgentCountChanged(const CAgentCountChangedSignal&)
{
    RefreshTargets();
}

void CTargetsHandler::OnGameModeDeactivated(const CGameModeDeactivatedSignal& signal)
{
    if (GameModeQueries::IsGamePlay(signal.GameMode.get()))
    {
        _friendlyTargets.clear();
        _enemyTargets.clear();
    }
}

} // namespace Morvik
