/*
 * Prepares a pooled drone model for a flight and carries out its end. Setup subscribes Destroy to
 * the death event for the length of the flight; Destroy turns the hanging chest into a free
 * physics body and sets off the blasts. OnReturnToPool undoes the drop, so that the next Setup
 * finds the chest back in place.
 */
#include "game/vehicles/drones/KeyDroneModel.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "game/characters/visuals/CharacterRenderers.h"
#include "game/hits/ExplosionHandler.h"
#include "game/vehicles/drones/DroneAudio.h"
#include "game/vehicles/drones/DroneHealth.h"
#include "game/vehicles/drones/DronePart.h"
#include "game/vehicles/drones/DroneState.h"

namespace Morvik
{

void CKeyDroneModel::Setup(CDroneState& state, IDroneHealth& droneHealth, CAgentAlerter& alerter, IDroneMovement& droneMovement,
                           CEnemyHealth& enemyHealth, CExplosionHandler& explosionHandler, CTimedExplosionHandler& timedExplosionHandler)
{
    SetupFlight(state, droneHealth, droneMovement, enemyHealth, explosionHandler, timedExplosionHandler);
    _dronePart->Setup(droneHealth, alerter);
    _boxPart->Setup(droneHealth, alerter);
    // A model from the pool glows again for its new flight.
    for (const auto& marker : _markersVfx)
    {
        if (marker)
        {
            for (Platform::CParticleSystem* system : marker->Object().GetComponentsInChildren<Platform::CParticleSystem>(true))
            {
                system->Play();
            }
        }
    }
    droneHealth.OnDeath().Subscribe(Flight(), [this] { Destroy(); });
    state.OnStateChanged.Subscribe(Flight(), [this] { OnStateChange(); });
}

bool CKeyDroneModel::IsChestAttached() const
{
    return _boxPart->Object().Parent() == &Object();
}

void CKeyDroneModel::Destroy()
{
    Platform::CTransform& chest = _boxPart->Transform();
    EndFlight();
    ReleaseChest(chest);
    _audio->DroneExplosiveSound();
    ExplodeAt(Transform());
    if (ExplosionHandler())
    {
        ExplosionHandler()->PlayExplosionVfx(chest, _boxDestructionEffect);
    }
}

void CKeyDroneModel::ReleaseChest(Platform::CTransform& chestTransform)
{
    // The local pose is saved before the chest loses its parent, since afterwards it no longer
    // describes the place under the drone.
    _chestLocalPosition = chestTransform.LocalPosition();
    _chestLocalRotation = chestTransform.LocalRotation();
    chestTransform.Object().SetParent(nullptr, true);
    _chestCollider->SetTrigger(false);
    _chestRigidbody->SetKinematic(false);
}

void CKeyDroneModel::ReattachChest(Platform::CTransform& chestTransform)
{
    // Motion left over from the fall is cleared before the body becomes kinematic again, so that
    // none of it carries into the next flight.
    _chestRigidbody->SetVelocity(Platform::vec3(0));
    _chestRigidbody->SetAngularVelocity(Platform::vec3(0));
    _chestRigidbody->SetKinematic(true);
    _chestCollider->SetTrigger(true);
    chestTransform.Object().SetParent(&Object(), false);
    chestTransform.SetLocalPosition(_chestLocalPosition);
    chestTransform.SetLocalRotation(_chestLocalRotation);
}

void CKeyDroneModel::OnReturnToPool()
{
    CFlyingDroneModel::OnReturnToPool();
    // ReattachChest restores the pose that ReleaseChest saved. A chest that never fell has no
    // saved pose, and on a first flight it would be moved to the zero defaults.
    if (!IsChestAttached())
    {
        ReattachChest(_boxPart->Transform());
    }
}

void CKeyDroneModel::Dissolve(float alpha)
{
    _renderers->SetAlpha(alpha);
}

REGISTER_COMPONENT(CKeyDroneModel);

} // namespace Morvik
