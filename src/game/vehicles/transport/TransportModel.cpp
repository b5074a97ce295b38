/*
 * Passes the vehicle's driving, crash and destruction calls on to the parts of its scene model.
 * Steering and speed reach the wheels through small shared helpers, which pick out the wheels able
 * to use them. Doors and particle emitters are looked up on first use and then kept as plain
 * pointers, so those parts must live as long as the model uses them.
 */
#include "game/vehicles/transport/TransportModel.h"

#include "platform/content/Template.h"
#include "platform/scene/Transform.h"
#include "game/hits/ExplosionHandler.h"
#include "game/mounts/MachineGun.h"

namespace Morvik
{

namespace Detail
{
// A wheel that does not implement ISteeringWheel is skipped, so one list can mix steered and fixed
// wheels. RollWheels sorts by IVelocityWheel in the same way, and a wheel with both interfaces
// gets both values.
void SteerWheels(const std::vector<Platform::CRef<CVehicleWheel>>& wheels, float degrees)
{
    for (const auto& wheel : wheels)
    {
        if (auto* steering = dynamic_cast<ISteeringWheel*>(wheel.Get()))
        {
            steering->SetSteeringAngle(degrees);
        }
    }
}

void RollWheels(const std::vector<Platform::CRef<CVehicleWheel>>& wheels, float normalizedSpeed)
{
    for (const auto& wheel : wheels)
    {
        if (auto* rolling = dynamic_cast<IVelocityWheel*>(wheel.Get()))
        {
            rolling->SetVelocity(normalizedSpeed);
        }
    }
}

void TurnWheels(const std::vector<Platform::CRef<CVehicleWheel>>& wheels, float deltaTime)
{
    for (const auto& wheel : wheels)
    {
        wheel->OnUpdate(deltaTime);
    }
}
} // namespace Detail

// Acts only when the answer changes, so it can be called every frame. _isEmitting starts out true:
// a first call at speed 0 stops the emitters, while a first call at 0.5 leaves them as they are.
// Exactly 0.05 counts as standing, and so does a negative speed.
void CVehicleEmitters::SetVelocity(Platform::CObject* root, float normalizedSpeed)
{
    const bool emitting = normalizedSpeed > MovementThreshold;
    // A model without an emitter root leaves here, before the flag changes or anything is
    // searched.
    if (!root || emitting == _isEmitting)
    {
        return;
    }
    _isEmitting = emitting;
    if (!_found)
    {
        _found = true;
        _emitters = root->GetComponentsInChildren<Platform::CParticleSystem>(true);
    }
    for (Platform::CParticleSystem* particles : _emitters)
    {
        if (emitting)
        {
            particles->Play();
        }
        else
        {
            particles->Stop();
        }
    }
}

void CTransportModel::Setup(CTransportDamageHandler& damageHandler, CEnemyHealth& enemyHealth, CExplosionHandler& explosionHandler,
                            CTimedExplosionHandler& timedExplosionHandler)
{
    CScriptedVehicleModel::Setup(damageHandler, enemyHealth, explosionHandler, timedExplosionHandler);
    for (IVehicleDoor* door : Doors())
    {
        door->Setup();
    }
}

const std::vector<IVehicleDoor*>& CTransportModel::Doors()
{
    // A separate flag marks the search as done, since an empty list would not tell a model without
    // doors from one not yet searched.
    if (!_doorsFound)
    {
        _doorsFound = true;
        _doors = Object().GetComponentsInChildren<IVehicleDoor>(true);
    }
    return _doors;
}

void CTransportModel::OpenDoor()
{
    for (IVehicleDoor* door : Doors())
    {
        door->Open();
    }
}

void CHelicopterModel::Setup(CTransportDamageHandler& damageHandler, CEnemyHealth& enemyHealth, CExplosionHandler& explosionHandler,
                             CTimedExplosionHandler& timedExplosionHandler)
{
    CTransportModel::Setup(damageHandler, enemyHealth, explosionHandler, timedExplosionHandler);
    _helicopterAudio->Setup();
}

void CHelicopterModel::StartCrash()
{
    _helicopterAudio->CrashSound();
}

void CHelicopterModel::Fall()
{
    for (const auto& piece : _transportFallRigidBodies)
    {
        piece->Fall();
    }
}

void CHelicopterModel::Destroy()
{
    // The shared destruction runs first and the helicopter only adds its own sound to it.
    CScriptedVehicleModel::Destroy();
    _helicopterAudio->ExplosionSound();
}

void CHelicopterModel::Dissolve(float alpha)
{
    _renderers->SetAlpha(alpha);
}

void CHelicopterModel::OnTick(float deltaTime)
{
    Detail::TurnWheels(_rotors, deltaTime);
}

void CBoatModel::Dissolve(float alpha)
{
    _renderers->SetAlpha(alpha);
}

void CVanModel::SetSteeringAngle(float degrees)
{
    Detail::SteerWheels(_vehicleWheel, degrees);
}

void CVanModel::SetVelocity(float normalizedSpeed)
{
    Detail::RollWheels(_vehicleWheel, normalizedSpeed);
    // The dust root is optional; without one the emitters ignore the call.
    _dust.SetVelocity(_dustParticlesRoot.Get(), normalizedSpeed);
}

void CVanModel::OnTick(float deltaTime)
{
    Detail::TurnWheels(_vehicleWheel, deltaTime);
}

void CBikeModel::SetSteeringAngle(float degrees)
{
    Detail::SteerWheels(_vehicleWheel, degrees);
}

void CBikeModel::SetVelocity(float normalizedSpeed)
{
    Detail::RollWheels(_vehicleWheel, normalizedSpeed);
}

void CBikeModel::OnTick(float deltaTime)
{
    Detail::TurnWheels(_vehicleWheel, deltaTime);
}

// Does not call the base Destroy, but takes its own steps so that the effect plays at the rigid
// body. During a throw the body can lie far from the root, which catches up only when
// CBikeCrashingHandler ends the throw.
void CBikeModel::Destroy()
{
    SetExploded(true);
    Explosion();
    // Without an explosion handler only the effect is left out; the model is still marked
    // destroyed.
    if (ExplosionHandler())
    {
        ExplosionHandler()->PlayExplosionVfx(_rigidbody->Transform(), DestructionEffect());
    }
    ModelHandler().SetDestroyed();
}

REGISTER_COMPONENT(CHelicopterModel);
REGISTER_COMPONENT(CBoatModel);
REGISTER_COMPONENT(CVanModel);
REGISTER_COMPONENT(CMilitaryTruckModel);
REGISTER_COMPONENT(CHumveeModel);
REGISTER_COMPONENT(CBikeModel);

} // namespace Morvik
