#pragma once

#include "game/actors/brain/AgentBrain.h"
#include "game/actors/brain/AlertLogic.h"

namespace Morvik
{

class CDroneModel;
class CDroneState;
class CGameplayConfig;
class CPointHandler;

/// The combat cycle of an alerted drone: fly to a free drone point, fire a few bursts from there with waits between
/// them, give the point back and fly to another.
class CDroneAlertLogicHandler final : public IAlertLogicHandler
{
public:
    CDroneAlertLogicHandler(const CGameplayConfig& gameplayConfig, CPointHandler& pointHandler, CDroneState& droneState,
                            CDroneModel& droneModel, CAgentBrain& brain);

    void HandleAlertLogic() override;
    void MoveToCurrentMovementPoint() override;

    int CurrentShootCount() const { return _currentShootCount; }
    int ShootTotalCount() const { return _shootTotalCount; }

private:
    /// Plans the bursts of a new point and starts the first wait there.
    void StartShootingHere();

    const CGameplayConfig& _gameplayConfig;
    CPointHandler& _pointHandler;
    CDroneState& _droneState;
    CDroneModel& _droneModel;
    CAgentBrain& _brain;
    int _currentShootCount = 0;
    int _shootTotalCount = 0;
    /// Shooting from where it hovers, since no drone point was free.
    bool _fightingInPlace = false;
};

/// A drone's brain: flies the scripted path while calm, with waits between its points, and runs the combat cycle
/// once alerted.
class CDroneBrain final : public CAgentBrain
{
public:
    CDroneBrain(CAgentBrainState& brainState, CDroneState& droneState, CDroneModel& droneModel,
                std::vector<Platform::CRef<CWaypoint>> scriptedMovement);

    /// Starts the first behaviour: hover, fight at once, or fly the path.
    void Setup();
    void HandleAlertLogic();
    /// A calm leg of the path is over.
    void HandleSaveMovement();

protected:
    void MoveToCurrentMovementPoint() override;
    void RestForGood() override;

private:
    void OnStateChanged();
    void OnStateEnded(bool success);

    CDroneModel& _droneModel;
    CDroneState& _droneState;
};

} // namespace Morvik
