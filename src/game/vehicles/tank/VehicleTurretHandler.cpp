/*
 * Runs a tank's gun through a fight as a state machine that Tick advances: turn on the target,
 * wait, fire, let the shell land, then wait again or end the combat. One countdown, _waitTime,
 * serves both the pause before a shot and the shell's flight, so it is reloaded at each step from
 * one to the other. A change of vehicle state resets the machine, and outside combat only the
 * smoke timer and the turn back to the front still run.
 */
#include "game/vehicles/tank/VehicleTurretHandler.h"

#include "platform/scene/Transform.h"
#include "game/actors/shooting/AgentTarget.h"
#include "game/characters/CharacterBodyPart.h"
#include "game/hits/HitInfo.h"
#include "game/hits/IImpactable.h"
#include "game/mission/GameplayConfig.h"
#include "game/mission/targets/EntityTargetHandler.h"
#include "game/mission/targets/MissionTarget.h"
#include "game/vehicles/VehicleModel.h"
#include "game/vehicles/VehicleMovement.h"
#include "game/vehicles/VehicleState.h"
#include "game/vehicles/tank/VehicleMarkHandler.h"
#include "game/vfx/TimedVisual.h"
#include "game/vfx/VfxCollection.h"

namespace Morvik
{

void CVehicleTurretHandler::Setup(CEntityTargetHandler& targetHandler, CVehicleMovement& vehicleMovement,
                                  const CGameplayConfig& gameplayConfig, CVfxCollection& vfxCollection, CVehicleState& vehicleState,
                                  CScriptedVehicleModel& model, CVehicleMarkHandler& markHandler)
{
    _targetHandler = &targetHandler;
    _vehicleMovement = &vehicleMovement;
    _gameplayConfig = &gameplayConfig;
    _vfxCollection = &vfxCollection;
    _vehicleState = &vehicleState;
    _model = &model;
    _vehicleMarkHandler = &markHandler;
    // Null for a model without a turret; Tick then returns at once and no shot is ever fired.
    _turretVehicle = dynamic_cast<ITurretVehicle*>(&model);
    vehicleState.OnStateChanged().Subscribe(this, &CVehicleTurretHandler::OnStateChanged);
}

IDamageableTransform* CVehicleTurretHandler::HitPart(ITargetable& target)
{
    if (auto* agent = dynamic_cast<CAgentTarget*>(&target))
    {
        return &agent->HitBodyPart();
    }
    // Reached by targets that are not agents. The cast gives null when the target's class is not
    // damageable too, and the callers then skip the hit.
    return dynamic_cast<IDamageableTransform*>(&target);
}

void CVehicleTurretHandler::OnStateChanged()
{
    auto* navmesh = dynamic_cast<IVehicleModifyNavmesh*>(_model.Get());
    if (_vehicleState->State() == ETransportState::Combat)
    {
        // Agents walk round a tank that stands to fight.
        if (navmesh)
        {
            navmesh->CutNavmesh();
        }
        // Cleared first because RefreshTarget only sets Rotating when it finds a target; without
        // one the state stays None and Tick keeps searching.
        _turretState = ETurretState::None;
        RefreshTarget();
        return;
    }
    if (_turretState != ETurretState::None && navmesh)
    {
        navmesh->RestoreNavmesh();
    }
    _turretState = ETurretState::None;
}

void CVehicleTurretHandler::RefreshTarget()
{
    _targetHandler->TryRefreshTarget();
    if (_targetHandler->HasValidTarget())
    {
        // Goes back to aiming whatever the state was, so a target replaced in mid-burst drops the
        // pending wait or shell, and Rotate then starts a new burst from zero.
        _turretState = ETurretState::Rotating;
    }
}

void CVehicleTurretHandler::Tick(float deltaTime)
{
    if (!_turretVehicle || _vehicleState->State() == ETransportState::Destroyed)
    {
        return;
    }
    // Counted ahead of the combat check, so the smoke of the last shot still stops after the
    // vehicle has driven on.
    if (_smokeTimer > 0)
    {
        _smokeTimer -= deltaTime;
        if (_smokeTimer <= 0)
        {
            _turretVehicle->StopShotSmoke();
        }
    }
    if (_vehicleState->State() != ETransportState::Combat)
    {
        _turretVehicle->RotateForward(deltaTime);
        return;
    }
    if (!_targetHandler->HasValidTarget())
    {
        RefreshTarget();
        return;
    }
    switch (_turretState)
    {
    case ETurretState::Rotating:
        Rotate(deltaTime);
        break;
    case ETurretState::Wait:
        _waitTime -= deltaTime;
        if (_waitTime <= 0)
        {
            Shoot();
        }
        break;
    case ETurretState::Shoot:
        _waitTime -= deltaTime;
        if (_waitTime > 0)
        {
            break;
        }
        LandShell();
        // Compared after the landing, so the fight outlasts the last shell's flight. With a target
        // of 3, shells 1 and 2 lead back to Wait and shell 3 ends the combat; a target of -1 is
        // never met, as the count only rises from 0.
        if (_shotCount == _targetShotCount)
        {
            _vehicleState->EndOfCombat();
        }
        else
        {
            _waitTime = _gameplayConfig->TankShootDelay().RandomValue();
            _turretState = ETurretState::Wait;
        }
        break;
    case ETurretState::None:
        break;
    }
}

void CVehicleTurretHandler::Rotate(float deltaTime)
{
    IDamageableTransform* part = HitPart(*_targetHandler->CurrentTarget());
    if (!part)
    {
        return;
    }
    const Platform::vec3 aim = part->Transform().Position();
    _turretVehicle->RotateTowards(aim, deltaTime);
    if (!_turretVehicle->CanShoot(aim))
    {
        return;
    }
    _waitTime = _gameplayConfig->TankInitialDelay().RandomValue();
    // From here to the end of the burst the turret holds its aim, since Tick calls Rotate only
    // while Rotating.
    _turretState = ETurretState::Wait;
    _shotCount = 0;
    // At the end of its route the tank fights on for good.
    _targetShotCount = _vehicleMovement->IsDoneMoving() ? -1 : _gameplayConfig->TankShootCount().RandomValue();
}

void CVehicleTurretHandler::Shoot()
{
    _turretState = ETurretState::Shoot;
    _waitTime = ShellFlightTime;
    ++_shotCount;
    _vehicleMarkHandler->OnShoot();
    _turretVehicle->OnShoot();
    _smokeTimer = SmokeShotDuration;
    auto& blast = _vfxCollection->Get<CTimedVisual>(EVfxId::TankShot);
    blast.Setup(*_vfxCollection);
    blast.SetTransform(_turretVehicle->ShootPoint());
}

void CVehicleTurretHandler::LandShell()
{
    if (!_targetHandler->HasValidTarget())
    {
        return;
    }
    IDamageableTransform* part = HitPart(*_targetHandler->CurrentTarget());
    if (!part)
    {
        return;
    }
    // The shell lands where the target is now, wherever it went while the shell flew.
    const Platform::vec3 hitPoint = part->Transform().Position();
    const Platform::vec3 origin = _turretVehicle->Position();
    const float distance = glm::distance(hitPoint, origin);
    // Guards the division when the target stands on the tank's own position; the direction is then
    // zero.
    const Platform::vec3 direction = distance > 0.00001f ? (hitPoint - origin) / distance : Platform::vec3(0);
    part->Hit(CHitInfo(_gameplayConfig->TankDamage(), 0.0f, nullptr, EDamageSourceType::Explosion, hitPoint, direction, origin, distance));
    auto& explosion = _vfxCollection->Get<CTimedVisual>(EVfxId::TankShotExplosion);
    explosion.Setup(*_vfxCollection);
    // Pulls the blast one unit back toward the tank: from origin (0,0,0) to a hit at (0,0,10) it
    // shows at (0,0,9).
    explosion.SetPositionAndRotation(hitPoint - direction, Platform::quat(1, 0, 0, 0));
}

} // namespace Morvik
