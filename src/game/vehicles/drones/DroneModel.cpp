/*
 * Drives the pooled body of a flying drone from launch through death to its return to the pool.
 * Setup binds it to one drone's state, health and movement, and OnTick banks the look while the
 * flight lasts. A fatal hit arrives twice: first as a state change that frees the body to fall,
 * then as the death event that swaps in the wreck and sets off the blast. Both subscriptions
 * belong to a per-flight scope, which must exist before they are made.
 */
#include "game/vehicles/drones/DroneModel.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "game/actors/brain/AgentAlerter.h"
#include "game/hits/ExplosionHandler.h"
#include "game/vehicles/drones/DroneAudio.h"
#include "game/vehicles/drones/DroneHealth.h"
#include "game/vehicles/drones/DronePart.h"
#include "game/vehicles/drones/DroneState.h"
#include "game/vehicles/drones/FlyingVehicleTilt.h"

namespace Morvik
{

CFlyingDroneModel::CFlyingDroneModel() = default;
CFlyingDroneModel::~CFlyingDroneModel() = default;

void CFlyingDroneModel::SetupFlight(CDroneState& state, IDroneHealth& droneHealth, IDroneMovement& droneMovement, CEnemyHealth& enemyHealth,
                                    CExplosionHandler& explosionHandler, CTimedExplosionHandler& timedExplosionHandler)
{
    CVehicleModel::Setup(enemyHealth, explosionHandler, timedExplosionHandler);
    _flight = std::make_unique<SFlightScope>();
    _state = &state;
    _droneHealth = &droneHealth;
    _movement = &droneMovement;
    // The whole look banks; the root keeps the drone's heading, which the flight turns.
    _tilt = std::make_unique<CFlyingVehicleTilt>(_normalModel->Transform(), _tiltSpeed, _tiltAmount, _maxSpeed);
    _audio->Setup(_maxSpeed);
    // The body may still carry the speed of its last fall and the wreck may still be showing, so
    // the steps from here on undo what an earlier death left behind.
    _rigidbody->SetVelocity(Platform::vec3(0));
    _rigidbody->SetAngularVelocity(Platform::vec3(0));
    _physicsCollider->SetEnabled(false);
    _rigidbody->SetKinematic(true);
    _normalModel->Transform().SetLocalRotation(Platform::quat(1, 0, 0, 0));
    _normalModel->SetActive(true);
    _damagedModel->SetActive(false);
    ResetExplosion();
}

void CFlyingDroneModel::OnTick(float deltaTime)
{
    for (const auto& rotor : _rotors)
    {
        rotor->OnUpdate(deltaTime);
    }
    // EndFlight drops both, so a wreck no longer banks, while its rotors are still updated.
    if (_tilt && _movement)
    {
        _tilt->UpdateTilt(_movement->MoveVector(), _movement->CurrentSpeed(), deltaTime);
    }
}

void CFlyingDroneModel::OnStateChange()
{
    if (!_state || _state->State() != EAgentState::Dead)
    {
        return;
    }
    _physicsCollider->SetEnabled(true);
    // Made dynamic before the push below, since a kinematic body does not respond to impulses.
    _rigidbody->SetKinematic(false);
    if (const auto* dead = dynamic_cast<const IRagdollAgentState*>(&_state->CurrentState()))
    {
        const SBodyPartHitInfo& hit = dead->BodyPartHit();
        _rigidbody->AddImpulseAtPosition(hit.HitForce, hit.HitPoint);
    }
}

// The flight scope is kept here, because Destroy runs from a subscription which that scope owns;
// OnReturnToPool ends it.
void CFlyingDroneModel::EndFlight()
{
    _tilt.reset();
    _droneHealth = nullptr;
    _movement = nullptr;
    _state = nullptr;
    _normalModel->SetActive(false);
    _damagedModel->SetActive(true);
}

void CFlyingDroneModel::ExplodeAt(Platform::CTransform& transform)
{
    SetExploded(true);
    Explosion();
    if (ExplosionHandler())
    {
        ExplosionHandler()->PlayExplosionVfx(transform, _destructionEffect);
    }
}

// Clears the same pointers as EndFlight, which covers a drone that goes back without having died,
// and ends the flight's subscriptions.
void CFlyingDroneModel::OnReturnToPool()
{
    CVehicleModel::OnReturnToPool();
    _flight.reset();
    _tilt.reset();
    _droneHealth = nullptr;
    _movement = nullptr;
    _state = nullptr;
    _audio->StopCurrentSound();
}

void CDroneModel::Setup(CDroneState& state, IDroneHealth& droneHealth, CAgentAlerter& alerter, IDroneMovement& droneMovement,
                        CEnemyHealth& enemyHealth, CExplosionHandler& explosionHandler, CTimedExplosionHandler& timedExplosionHandler)
{
    SetupFlight(state, droneHealth, droneMovement, enemyHealth, explosionHandler, timedExplosionHandler);
    _dronePart->Setup(droneHealth, alerter);
    droneHealth.OnDeath().Subscribe(Flight(), [this] { Destroy(); });
    state.OnStateChanged.Subscribe(Flight(), [this] { OnStateChange(); });
}

void CDroneModel::Destroy()
{
    EndFlight();
    _audio->DroneExplosiveSound();
    ExplodeAt(Transform());
}

REGISTER_COMPONENT(CDroneModel);

} // namespace Morvik
