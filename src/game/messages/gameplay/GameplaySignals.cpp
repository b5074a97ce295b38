/*
 * Computes the dead share of a mission's agents and builds target-hit signals for agents, drones,
 * explosions and destroyed tanks. Each factory starts from a zeroed signal and fills in just what
 * its case knows. IsMovingTargetHit then judges the state and posture recorded for the moment of
 * the hit, not the current ones.
 */
#include "game/messages/gameplay/GameplaySignals.h"

namespace Morvik
{

float CAgentCountChangedSignal::DeadPercentage() const
{
    // Dividing 0 by 0 as floats would give NaN.
    if (AgentsTotalCount == 0)
    {
        return 1.0f;
    }
    // Integer division would drop the fraction: 3 dead of 4 must give 0.75, not 0.
    return static_cast<float>(AgentsDeadCount) / static_cast<float>(AgentsTotalCount);
}

CTargetHitSignal CTargetHitSignal::OnAgentHit(ServerData::ECharacterId characterId, ServerData::EBodyPart hitPart,
                                              EDamageSourceType damageSourceType, EAgentState onHitState, EAgentSubState onHitSubState,
                                              EAgentState currentState, EAgentSubState currentSubState, EAgentType agentType,
                                              ServerData::EVehicleId vehicleId, float distance, bool isBlocked, bool isParachuteHit)
{
    CTargetHitSignal signal;
    signal.CharacterId = characterId;
    signal.HitPart = hitPart;
    signal.DamageSourceType = damageSourceType;
    signal.OnHitState = onHitState;
    signal.OnHitSubState = onHitSubState;
    signal.CurrentState = currentState;
    signal.CurrentSubState = currentSubState;
    signal.AgentType = agentType;
    signal.VehicleId = vehicleId;
    signal.Distance = distance;
    signal.IsBlockedHit = isBlocked;
    signal.IsParachuteHit = isParachuteHit;
    signal.IsAgentHit = true;
    return signal;
}

CTargetHitSignal CTargetHitSignal::OnDroneHit(EDamageSourceType damageSourceType, EAgentState onHitState, EAgentState currentState,
                                              float distance)
{
    CTargetHitSignal signal;
    signal.DamageSourceType = damageSourceType;
    signal.OnHitState = onHitState;
    signal.CurrentState = currentState;
    signal.Distance = distance;
    // The sub-state stays None, so a drone hit in AlertMoving does not count as moving.
    signal.AgentType = EAgentType::Drone;
    signal.IsDroneHit = true;
    return signal;
}

CTargetHitSignal CTargetHitSignal::OnExplosionHit(float distance, bool isOnVehicle)
{
    // The agent, drone and tank flags all stay false, and DamageSourceType stays zero.
    CTargetHitSignal signal;
    signal.Distance = distance;
    signal.IsExplosionOnVehicle = isOnVehicle;
    return signal;
}

CTargetHitSignal CTargetHitSignal::OnTankDestroyed(ServerData::EVehicleId vehicleId)
{
    CTargetHitSignal signal;
    signal.VehicleId = vehicleId;
    // OnHitState stays None and Distance 0, which here means not recorded.
    signal.CurrentState = EAgentState::Dead;
    signal.IsTankHit = true;
    return signal;
}

bool CTargetHitSignal::IsMovingTargetHit() const
{
    // Parachuting counts in whatever posture; the walking states below need Normal, so SafeMoving
    // with Crouch gives false.
    if (OnHitState == EAgentState::Parachuting)
    {
        return true;
    }
    return (OnHitState == EAgentState::SafeMoving || OnHitState == EAgentState::AlertMoving) && OnHitSubState == EAgentSubState::Normal;
}

} // namespace Morvik
