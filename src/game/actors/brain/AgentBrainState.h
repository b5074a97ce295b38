#pragma once

#include "platform/core/lifetime/Ref.h"
#include "data/missions/WaypointId.h"
#include "game/actors/brain/AlertLogic.h"
#include "game/messages/gameplay/EAgentState.h"

#include <memory>
#include <optional>

namespace Morvik
{

class CPointHandler;
class CWaypoint;

/// What an agent's brain remembers between decisions: where it walks on its route, the combat point it holds,
/// the state that was interrupted, and its combat logic.
class CAgentBrainState final
{
public:
    CAgentBrainState(CPointHandler& pointHandler, ServerData::EWaypointId spawnPoint);

    ServerData::EWaypointId SpawnPoint() const { return _spawnPoint; }
    /// Where the agent fights from next: a crew that left its vehicle takes the group near where it landed.
    void SetSpawnPoint(ServerData::EWaypointId spawnPoint) { _spawnPoint = spawnPoint; }

    /// The index of the route waypoint being walked to while the route is followed; -1 before its first step.
    std::optional<int> CurrentMovement;
    Platform::CRef<CWaypoint> CurrentWaypoint;
    Platform::CRef<CWaypoint> PrevWaypoint;
    /// The first state interrupted since it was last cleared; None when not set.
    EAgentState InterruptedState = EAgentState::None;

    IAlertLogicHandler* DefaultAlertLogicHandler() const { return _defaultLogic.get(); }
    IAlertLogicHandler* TemporaryAlertLogicHandler() const { return _temporaryLogic.get(); }
    IAlertLogicHandler& CurrentAlertLogicHandler() const;
    void SetDefaultAlertLogicHandler(std::unique_ptr<IAlertLogicHandler> logic);
    void SetTemporaryAlertLogicHandler(std::unique_ptr<IAlertLogicHandler> logic);

    /// Gives the current waypoint back to the point handler, unless it is a mount that is still reserved.
    void CleanCurrentWaypoint();
    void TryClearCurrentMovement() { CurrentMovement.reset(); }

private:
    CPointHandler& _pointHandler;
    ServerData::EWaypointId _spawnPoint;
    std::unique_ptr<IAlertLogicHandler> _defaultLogic;
    std::unique_ptr<IAlertLogicHandler> _temporaryLogic;
    /// A temporary logic replaced while it runs is kept until the next replacement, so that it never frees itself.
    std::unique_ptr<IAlertLogicHandler> _retiredLogic;
};

} // namespace Morvik
