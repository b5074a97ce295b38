#include "game/actors/brain/EnemyAlertLogicHandler.h"

#include "game/actors/abilities/AgentMountHandler.h"
#include "game/actors/brain/AgentBrainState.h"
#include "game/actors/states/CharacterState.h"
#include "game/characters/CharacterModel.h"
#include "game/world/points/Mountable.h"
#include "game/world/points/PointHandler.h"
#include "game/world/points/Waypoint.h"

namespace Morvik
{

CEnemyAlertLogicHandler::CEnemyAlertLogicHandler(CAgentTargetHandler& targetHandler, const CGameplayConfig& gameplayConfig,
                                                 CCharacterState& state, CAgentBrainState& brainState, CAgentHealth& health,
                                                 CAgentMountHandler& mountHandler, CCharacterModel& model, CPointHandler& pointHandler)
    : CBasicAlertLogicHandler(targetHandler, gameplayConfig, state, brainState, health),
      _mountHandler(mountHandler),
      _model(model),
      _pointHandler(pointHandler)
{
}

bool CEnemyAlertLogicHandler::TryHandleMovement()
{
    if (_brainState.CurrentWaypoint)
    {
        return false;
    }
    if (!_pointHandler.IsInSpawnGroup(_brainState.SpawnPoint()))
    {
        // A crew member on foot that no landing gave a spawn group (one out of a wreck, or off a vehicle that carried
        // a target) still holds its vehicle's spawn point, which lies in none: it fights for the group of where it
        // stands, or it would wait there for good without a shot.
        const ServerData::EWaypointId joined = _pointHandler.GetLinkedOrNearestSpawnPoint(_model.Transform().Position());
        if (joined != ServerData::EWaypointId::None)
        {
            _brainState.SetSpawnPoint(joined);
        }
    }
    Platform::CRef<CWaypoint> point =
        _pointHandler.GetFreePointOrDefault(_brainState.SpawnPoint(), false, _model.Transform().Position(), _brainState.PrevWaypoint);
    if (!point)
    {
        Wait();
        return true;
    }
    _brainState.CurrentWaypoint = point;
    SetMovingSubState();
    _brainState.InterruptedState = EAgentState::None;
    _state.SetState(EAgentState::AlertMoving, point->Position(), RandomMoveFactor());
    if (auto* mountable = dynamic_cast<IMountable*>(point.Get()))
    {
        _mountHandler.SetMountable(*mountable, false);
        _mountHandler.CreateMountLogic();
    }
    return true;
}

} // namespace Morvik
