#pragma once

#include "platform/render/renderers/ParticleSystem.h"
#include "game/characters/visuals/CharacterRenderers.h"
#include "game/mounts/MachineGun.h"
#include "game/vehicles/VehicleModel.h"
#include "game/vehicles/VehicleMovement.h"
#include "game/vehicles/VehicleParts.h"
#include "game/vehicles/transport/TransportParts.h"

#include <vector>

namespace Morvik
{

/// A vehicle's particle emitters that run only while it moves: a boat's wake, a truck's dust.
class CVehicleEmitters final
{
public:
    static constexpr float MovementThreshold = 0.05f;

    /// Starts or stops them when the speed crosses the threshold.
    void SetVelocity(Platform::CObject* root, float normalizedSpeed);

private:
    std::vector<Platform::CParticleSystem*> _emitters;
    bool _found = false;
    bool _isEmitting = true;
};

/// One group of seats of a transport and its way out: the points walked in order, the last one where the
/// passengers land.
class CTransportModelCrew
{
public:
    const std::vector<Platform::CRef<Platform::CObject>>& PassengerPositions() const { return _passengerPositions; }
    const std::vector<Platform::CRef<Platform::CObject>>& DisembarkPath() const { return _disembarkPath; }

private:
    std::vector<Platform::CRef<Platform::CObject>> _passengerPositions;
    std::vector<Platform::CRef<Platform::CObject>> _disembarkPath;

    AUTHORED_FIELDS(CTransportModelCrew, _passengerPositions, _disembarkPath)
};

/// The scene model of a crewed vehicle: the driver's seat, the seat groups with their ways out, and the doors.
class CTransportModel : public CScriptedVehicleModel
{
public:
    bool UseDisembarkDelay() const { return _useDisembarkDelay; }
    Platform::CObject& DriverTransform() const { return *_driverTransform; }
    const std::vector<CTransportModelCrew>& CrewDisembarkPath() const { return _crewDisembarkPath; }

    /// Also shuts every door.
    void Setup(CTransportDamageHandler& damageHandler, CEnemyHealth& enemyHealth, CExplosionHandler& explosionHandler,
               CTimedExplosionHandler& timedExplosionHandler) override;
    void OpenDoor();
    const std::vector<IVehicleDoor*>& Doors();

private:
    bool _useDisembarkDelay = false;
    Platform::CRef<Platform::CObject> _driverTransform;
    std::vector<CTransportModelCrew> _crewDisembarkPath;
    std::vector<IVehicleDoor*> _doors;
    bool _doorsFound = false;

    AUTHORED_FIELDS_EXTEND(CTransportModel, CScriptedVehicleModel, _useDisembarkDelay, _driverTransform, _crewDisembarkPath)
};

/// A transport helicopter: its rotors, rope, sounds, fall clip and the pieces that drop when it hits the ground.
class CHelicopterModel final : public CTransportModel, public IVehicleHaveDissolve
{
public:
    void Setup(CTransportDamageHandler& damageHandler, CEnemyHealth& enemyHealth, CExplosionHandler& explosionHandler,
               CTimedExplosionHandler& timedExplosionHandler) override;
    /// Every sound stops and the crash sounds.
    void StartCrash();
    /// Every fall piece drops.
    void Fall();
    void Destroy() override;
    void Dissolve(float alpha) override;

    CTransportCollisionDetection& CollisionDetection() const { return *_transportCollisionDetection; }
    CHelicopterRope& Rope() const { return *_helicopterRope; }
    CHelicopterAudio& Audio() const { return *_helicopterAudio; }
    CTransportAnimator& Animator() const { return *_transportAnimator; }
    const std::vector<Platform::CRef<CTransportFallRigidBody>>& FallRigidBodies() const { return _transportFallRigidBodies; }
    /// The rotors and other parts that turn while it flies.
    void OnTick(float deltaTime);

private:
    Platform::CRef<CTransportCollisionDetection> _transportCollisionDetection;
    Platform::CRef<CHelicopterRope> _helicopterRope;
    Platform::CRef<CCharacterRenderers> _renderers;
    Platform::CRef<CHelicopterAudio> _helicopterAudio;
    Platform::CRef<CTransportAnimator> _transportAnimator;
    std::vector<Platform::CRef<CTransportFallRigidBody>> _transportFallRigidBodies;
    std::vector<Platform::CRef<CVehicleWheel>> _rotors;

    AUTHORED_FIELDS_EXTEND(CHelicopterModel, CTransportModel, _transportCollisionDetection, _helicopterRope, _renderers, _helicopterAudio,
                           _transportAnimator, _transportFallRigidBodies, _rotors)
};

/// A patrol boat: its wake churns while it moves.
class CBoatModel final : public CTransportModel, public IGroundVehicleModel, public IVehicleHaveDissolve
{
public:
    static constexpr float MovementThreshold = CVehicleEmitters::MovementThreshold;

    float MaxSpeed() const override { return CScriptedVehicleModel::MaxSpeed(); }
    float TurningSpeed() const override { return CScriptedVehicleModel::TurningSpeed(); }
    Platform::CTransform& GroundTransform() override { return Transform(); }
    void SetSteeringAngle(float /*degrees*/) override {}
    void SetVelocity(float normalizedSpeed) override { _engineParticles.SetVelocity(_engineParticlesRoot.Get(), normalizedSpeed); }
    void Dissolve(float alpha) override;

private:
    Platform::CRef<Platform::CObject> _engineParticlesRoot;
    Platform::CRef<CCharacterRenderers> _renderers;
    CVehicleEmitters _engineParticles;

    AUTHORED_FIELDS_EXTEND(CBoatModel, CTransportModel, _engineParticlesRoot, _renderers)
};

/// A wheeled transport: its wheels steer and roll with the drive, and it cuts its area out of the agents' paths
/// while it stands.
class CVanModel : public CTransportModel, public IGroundVehicleModel, public IVehicleModifyNavmesh
{
public:
    float MaxSpeed() const override { return CScriptedVehicleModel::MaxSpeed(); }
    float TurningSpeed() const override { return CScriptedVehicleModel::TurningSpeed(); }
    Platform::CTransform& GroundTransform() override { return Transform(); }
    void SetSteeringAngle(float degrees) override;
    void SetVelocity(float normalizedSpeed) override;
    void CutNavmesh() override { CScriptedVehicleModel::CutNavmesh(); }
    void RestoreNavmesh() override { CScriptedVehicleModel::RestoreNavmesh(); }
    void OnTick(float deltaTime);
    CTransportCollisionImpulse* CollisionDetection() const { return _collisionDetection.Get(); }

private:
    std::vector<Platform::CRef<CVehicleWheel>> _vehicleWheel;
    Platform::COptionalRef<CTransportCollisionImpulse> _collisionDetection;
    /// The dust it throws up while it drives.
    Platform::COptionalRef<Platform::CObject> _dustParticlesRoot;
    CVehicleEmitters _dust;

    AUTHORED_FIELDS_EXTEND(CVanModel, CTransportModel, _vehicleWheel, _collisionDetection, _dustParticlesRoot)
};

/// The army truck with its canvas back; its wreck fades.
class CMilitaryTruckModel final : public CVanModel, public IVehicleHaveDissolve
{
public:
    void Dissolve(float alpha) override { _renderers->SetAlpha(alpha); }

private:
    Platform::CRef<CCharacterRenderers> _renderers;

    AUTHORED_FIELDS_EXTEND(CMilitaryTruckModel, CVanModel, _renderers)
};

/// The humvee with its roof gun; its wreck fades.
class CHumveeModel final : public CVanModel, public IVehicleHaveDissolve
{
public:
    void Dissolve(float alpha) override { _renderers->SetAlpha(alpha); }
    CTransportMachineGun& MachineGun() const { return *_machineGun; }

private:
    Platform::CRef<CTransportMachineGun> _machineGun;
    Platform::CRef<CCharacterRenderers> _renderers;

    AUTHORED_FIELDS_EXTEND(CHumveeModel, CVanModel, _machineGun, _renderers)
};

/// A motorbike: thrown by physics when it crashes.
class CBikeModel final : public CTransportModel, public IGroundVehicleModel, public IVehicleModifyNavmesh
{
public:
    float MaxSpeed() const override { return CScriptedVehicleModel::MaxSpeed(); }
    float TurningSpeed() const override { return CScriptedVehicleModel::TurningSpeed(); }
    Platform::CTransform& GroundTransform() override { return Transform(); }
    void SetSteeringAngle(float degrees) override;
    void SetVelocity(float normalizedSpeed) override;
    void CutNavmesh() override { CScriptedVehicleModel::CutNavmesh(); }
    void RestoreNavmesh() override { CScriptedVehicleModel::RestoreNavmesh(); }
    void OnTick(float deltaTime);
    /// The blast and the effect where the thrown bike lies.
    void Destroy() override;

    Platform::CRigidBody& RigidBody() const { return *_rigidbody; }
    Platform::CCollider& WheelCollider() const { return *_wheelCollider; }
    Platform::CCollider& BodyCollider() const { return *_bodyCollider; }
    Platform::CCollider& SteeringCollider() const { return *_steeringCollider; }
    CTransportAnimator& Animator() const { return *_transportAnimator; }

private:
    std::vector<Platform::CRef<CVehicleWheel>> _vehicleWheel;
    Platform::CRef<Platform::CRigidBody> _rigidbody;
    Platform::CRef<Platform::CCollider> _wheelCollider;
    Platform::CRef<Platform::CCollider> _bodyCollider;
    Platform::CRef<Platform::CCollider> _steeringCollider;
    Platform::CRef<CTransportAnimator> _transportAnimator;

    AUTHORED_FIELDS_EXTEND(CBikeModel, CTransportModel, _vehicleWheel, _rigidbody, _wheelCollider, _bodyCollider, _steeringCollider,
                           _transportAnimator)
};

} // namespace Morvik
