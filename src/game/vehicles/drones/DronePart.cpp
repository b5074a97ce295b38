/*
 * Passes what strikes a drone's collider on to that drone's health, and near misses to its
 * alerter. Setup lends it both and OnReturnToPool takes them away; without them it answers as a
 * dead drone and ignores hits.
 */
#include "game/vehicles/drones/DronePart.h"

#include "platform/content/Template.h"
#include "data/missions/EBodyPart.h"
#include "game/actors/brain/AgentAlerter.h"
#include "game/bullets/BaseBullet.h"
#include "game/bullets/IBulletModifier.h"
#include "game/hits/HitInfo.h"
#include "game/vehicles/drones/DroneHealth.h"

namespace Morvik
{

void CDronePart::Setup(IDroneHealth& droneHealth, CAgentAlerter& alerter)
{
    _droneHealth = &droneHealth;
    _alerter = &alerter;
}

void CDronePart::OnReturnToPool()
{
    _droneHealth = nullptr;
    _alerter = nullptr;
}

Platform::SUniqueId CDronePart::HitId() const
{
    // Parts set up with the same health share its id, so they can be recognised as one target.
    return _droneHealth ? _droneHealth->Id() : Platform::SUniqueId{};
}

bool CDronePart::IsDroneDead() const
{
    return !_droneHealth || _droneHealth->IsDead();
}

void CDronePart::Hit(const CHitInfo& hitInfo)
{
    // A parked model from the pool has no drone to count for.
    if (!_droneHealth)
    {
        return;
    }
    float damage = hitInfo.Damage;
    if (hitInfo.DamageSourceType == EDamageSourceType::Player && hitInfo.Bullet)
    {
        // A drone has no armour: the player's bullet deals what its ammunition deals to an unprotected target.
        damage = hitInfo.Bullet->BulletModifier().AgentDamageReduction(hitInfo.Damage, 0);
    }
    SBodyPartHitInfo record;
    record.BodyPart = ServerData::EBodyPart::None;
    record.HitPoint = hitInfo.HitPoint;
    record.HitDirection = hitInfo.HitDirection;
    record.DamageSourceType = hitInfo.DamageSourceType;
    // Worked out for every hit, but it matters when the hit kills: the model then pushes the
    // falling body with it. A ragdoll force of 20 and a multiplier of 1 give a push of 20 along a
    // unit direction.
    record.HitForce = hitInfo.HitDirection * hitInfo.RagdollForce * _hitForceMultiplier;
    _droneHealth->Hit(damage, record, hitInfo.HitDistance);
}

void CDronePart::TryAlert()
{
    if (_alerter)
    {
        _alerter->TryAlert();
    }
}

REGISTER_COMPONENT(CDronePart);

} // namespace Morvik
