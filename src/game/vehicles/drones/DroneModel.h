#pragma once

#include "platform/core/lifetime/Ref.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "engine/random/RangeValues.h"
#include "game/vehicles/VehicleModel.h"
#include "game/vehicles/VehicleParts.h"
#include "game/vehicles/drones/DroneAudio.h"
#include "game/vehicles/drones/DronePart.h"

#include <memory>

namespace Morvik
{

class CAgentAlerter;
class CDroneState;
class CFlyingVehicleTilt;
class IDroneHealth;

/// How a drone is flying now, which its bank follows.
class IDroneMovement
{
public:
    virtual ~IDroneMovement() = default;
    /// The way it flies (not normalised).
    virtual Platform::vec3 MoveVector() const = 0;
    virtual float CurrentSpeed() const = 0;
};

/// What the combat drone and the key drone share on their pooled model: the engine sound, the body that falls
/// once shot down, the whole look and the wreck, and the bank into the flight.
class CFlyingDroneModel : public CVehicleModel
{
public:
    CDroneAudio& Audio() const { return *_audio; }
    Platform::CObject& PopUpDamageTransform() const { return *_popUpDamageTransform; }
    Platform::CObject& NormalModel() const { return *_normalModel; }
    Platform::CObject& DamagedModel() const { return *_damagedModel; }
    Platform::CRigidBody& Rigidbody() const { return *_rigidbody; }
    Platform::CCollider& PhysicsCollider() const { return *_physicsCollider; }
    float MaxSpeed() const { return _maxSpeed; }
    float Acceleration() const { return _acceleration; }
    float HealthCoef() const { return _healthCoef; }
    EVfxId DestructionEffect() const { return _destructionEffect; }
    CFlyingVehicleTilt* Tilt() const { return _tilt.get(); }

    /// Spins the rotors and banks toward the way the drone flies.
    void OnTick(float deltaTime);
    /// The dead drone's body falls, pushed by the killing shot.
    void OnStateChange();

protected:
    CFlyingDroneModel();
    ~CFlyingDroneModel() override;

    /// Readies the model for a new flight: engine on, body kinematic and solid collider off, whole look shown.
    void SetupFlight(CDroneState& state, IDroneHealth& droneHealth, IDroneMovement& droneMovement, CEnemyHealth& enemyHealth,
                     CExplosionHandler& explosionHandler, CTimedExplosionHandler& timedExplosionHandler);
    /// Forgets the flight and swaps the wreck in; the blast is the kind's.
    void EndFlight();
    void OnReturnToPool() override;
    /// Subscriptions made here end with the flight.
    Platform::CLifetimeOwner& Flight() const { return *_flight; }
    /// The blast, with the drone's own damage, and the destruction effect where the drone was.
    void ExplodeAt(Platform::CTransform& transform);
    CDroneState* State() const { return _state.Get(); }
    IDroneHealth* DroneHealth() const { return _droneHealth.Get(); }

    Platform::CRef<CDroneAudio> _audio;
    Platform::CRef<Platform::CRigidBody> _rigidbody;
    Platform::CRef<Platform::CCollider> _physicsCollider;
    EVfxId _destructionEffect = EVfxId::ExplosionDrone;
    Platform::CRef<Platform::CObject> _normalModel;
    Platform::CRef<Platform::CObject> _damagedModel;
    Platform::CRef<Platform::CObject> _popUpDamageTransform;
    float _healthCoef = 1.0f;
    float _maxSpeed = 6.0f;
    float _acceleration = 2.0f;
    /// Share of the way to the target bank per second.
    float _tiltSpeed = 3.0f;
    /// The most it banks, in degrees.
    float _tiltAmount = 15.0f;
    std::vector<Platform::CRef<CVehicleWheel>> _rotors;

private:
    Platform::CRef<CDroneState> _state;
    Platform::CRef<IDroneHealth> _droneHealth;
    Platform::CRef<IDroneMovement> _movement;
    std::unique_ptr<CFlyingVehicleTilt> _tilt;
    /// Owns the subscriptions of one flight, so that a model back in its pool hears nothing of its last drone.
    struct SFlightScope final : Platform::CLifetimeOwner
    {
    };
    std::unique_ptr<SFlightScope> _flight;

    AUTHORED_FIELDS_EXTEND(CFlyingDroneModel, CExplosive, _audio, _rigidbody, _physicsCollider, _destructionEffect, _normalModel,
                           _damagedModel, _popUpDamageTransform, _healthCoef, _maxSpeed, _acceleration, _tiltSpeed, _tiltAmount, _rotors)
};

/// The pooled model of a combat drone: its gun, its combat and flight values, its hit part. Shot down, it falls,
/// bursts with the drone's own damage and lies as a wreck.
class CDroneModel final : public CFlyingDroneModel
{
public:
    float Damage() const override { return _damage; }
    bool CanExplodeByShoot() const override { return true; }

    float Accuracy() const { return _accuracy; }
    float ShootForce() const { return _shootForce; }
    int ShootCount() const { return _shootCount; }
    float ShootDelay() const { return _shootDelay; }
    EVfxId ShootVfx() const { return _shootVfx; }
    int DuelPoints() const { return _duelPoints; }
    const OrvaneEngine::RangedFloat& ShootWaitTimeInSec() const { return _shootWaitTimeInSec; }
    const OrvaneEngine::RangedFloat& SafeWaitTimeInSec() const { return _safeWaitTimeInSec; }
    float HoverAmplitude() const { return _hoverAmplitude; }
    float HoverFrequency() const { return _hoverFrequency; }
    Platform::CObject& ShootPoint() const { return *_shootPoint; }
    CDronePart& DronePart() const { return *_dronePart; }

    void Setup(CDroneState& state, IDroneHealth& droneHealth, CAgentAlerter& alerter, IDroneMovement& droneMovement,
               CEnemyHealth& enemyHealth, CExplosionHandler& explosionHandler, CTimedExplosionHandler& timedExplosionHandler);
    /// Engine out with a bang, the wreck in, the blast and its effect.
    void Destroy() override;

private:
    Platform::CRef<CDronePart> _dronePart;
    Platform::CRef<Platform::CObject> _shootPoint;
    /// A bullet's damage, and the wreck's blast.
    float _damage = 10.0f;
    float _accuracy = 0.4f;
    float _shootForce = 20.0f;
    /// Bullets per burst.
    int _shootCount = 3;
    /// Seconds between the bullets of a burst.
    float _shootDelay = 0.12f;
    EVfxId _shootVfx = EVfxId::MuzzleMachineGun;
    int _duelPoints = 10;
    OrvaneEngine::RangedFloat _shootWaitTimeInSec{1.0f, 2.0f};
    OrvaneEngine::RangedFloat _safeWaitTimeInSec{2.0f, 4.0f};
    float _hoverAmplitude = 0.3f;
    float _hoverFrequency = 2.0f;

    AUTHORED_FIELDS_EXTEND(CDroneModel, CFlyingDroneModel, _dronePart, _shootPoint, _damage, _accuracy, _shootForce, _shootCount,
                           _shootDelay, _shootVfx, _duelPoints, _shootWaitTimeInSec, _safeWaitTimeInSec, _hoverAmplitude, _hoverFrequency)
};

} // namespace Morvik
