/*
 * Turns a raw hit on one zone into damage, a hit record and visuals for the agent that wears the
 * model. Setup binds the zone to that agent, and OnReturnToPool lets go of its health and alerter,
 * so the methods that use these check for null first. Hit lets attached armour stop the shot;
 * otherwise it knocks armour off, works out the damage and passes it to the health. While armour
 * is attached, the zone also reports a metal impact and the armour's transform.
 */
#include "game/characters/CharacterBodyPart.h"

#include "platform/content/Template.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Object.h"
#include "data/values/IBonusValue.h"
#include "game/actors/brain/AgentAlerter.h"
#include "game/actors/health/AgentHealth.h"
#include "game/actors/states/AgentState.h"
#include "game/bullets/BaseBullet.h"
#include "game/bullets/IBulletModifier.h"
#include "game/characters/CharacterBodyPartCollection.h"
#include "game/characters/visuals/CharacterVisual.h"
#include "game/hits/HitInfo.h"
#include "game/mission/GameplayConfig.h"
#include "game/mission/SnipeTutorialStateProvider.h"
#include "game/world/Layer.h"

namespace Morvik
{

namespace Detail
{
/// The zone's hit record from a raw hit; the force is the shot's push along its direction.
SBodyPartHitInfo MakeBodyPartHit(ServerData::EBodyPart part, const CHitInfo& hitInfo, Platform::vec3 force, bool withEffects,
                                 bool isParachuteHit)
{
    SBodyPartHitInfo record;
    record.BodyPart = part;
    record.HitPoint = hitInfo.HitPoint;
    record.HitDirection = hitInfo.HitDirection;
    record.HitForce = force;
    record.DamageSourceType = hitInfo.DamageSourceType;
    // A hit blocked by armour passes false here, so its record carries none of the shot's effects.
    if (withEffects)
    {
        record.Effects = hitInfo.AppliedEffects;
    }
    record.IsParachuteHit = isParachuteHit;
    return record;
}
} // namespace Detail

void CCharacterBodyPart::Setup(Platform::CTransform& characterModelTransform, CAgentHealth& agentHealth,
                               Platform::CTransform& cameraFocusTransform, CAgentAlerter& alerter, CCharacterVisual& characterVisual,
                               float resistancePercent, const CSnipeTutorialStateProvider& tutorialStateProvider,
                               CCharacterBodyPartCollection& bodyPartCollection)
{
    _modelTransform = characterModelTransform.Object();
    _agentHealth = agentHealth;
    _cameraFocusTransform = cameraFocusTransform.Object();
    _alerter = alerter;
    _characterVisual = characterVisual;
    _resistancePercent = resistancePercent;
    _tutorialStateProvider = &tutorialStateProvider;
    _bodyPartCollection = bodyPartCollection;
    // Resistance is a fraction: 0.4 leaves the bare zone Flesh, while 1 makes it Metal even
    // without armour.
    _impactId = resistancePercent >= 1 ? EImpactId::Metal : EImpactId::Flesh;
    if (CCharacterArmoredPart* armour = _armoredPart.Get())
    {
        armour->Setup(*this);
    }
}

EImpactId CCharacterBodyPart::ImpactId() const
{
    return IsArmored() ? EImpactId::Metal : _impactId;
}

Platform::CTransform& CCharacterBodyPart::Transform() const
{
    // Aiming at an armoured zone yields the armour's place; BoneTransform gives the bone itself
    // whether or not armour is on.
    if (IsArmored())
    {
        return _armoredPart->Transform();
    }
    return Platform::CComponent::Transform();
}

bool CCharacterBodyPart::TriggerShoot() const
{
    return _agentHealth && !_agentHealth->IsDead() && _agentHealth->IsEnemy();
}

Platform::SUniqueId CCharacterBodyPart::HitId() const
{
    return _agentHealth ? _agentHealth->Id() : Platform::SUniqueId{};
}

bool CCharacterBodyPart::IsArmored() const
{
    const CCharacterArmoredPart* armour = _armoredPart.Get();
    return armour && armour->IsAttached();
}

bool CCharacterBodyPart::IsEnemyRequiredToMission() const
{
    return _agentHealth && _agentHealth->IsEnemyRequiredToMission();
}

bool CCharacterBodyPart::IsDeadlyDamage(float damage) const
{
    // Agrees with Hit, which deals the agent's full health until the tutorial mission is done. The
    // test comes before the health check, so the answer is true even with no agent bound.
    if (_tutorialStateProvider && !_tutorialStateProvider->IsTutorialMissionDone())
    {
        return true;
    }
    return _agentHealth && _agentHealth->IsDeadlyDamage(damage);
}

void CCharacterBodyPart::ForceModelLOD()
{
    if (_characterVisual)
    {
        _characterVisual->ForceLODModel(0);
    }
}

Platform::CTransform& CCharacterBodyPart::ModelTransform() const
{
    // Before the first Setup, the root of the object's hierarchy stands in for the model.
    return _modelTransform ? _modelTransform->Transform() : Object().Root().Transform();
}

Platform::CTransform& CCharacterBodyPart::CameraFocusTransform() const
{
    return _cameraFocusTransform ? _cameraFocusTransform->Transform() : BoneTransform();
}

bool CCharacterBodyPart::IsExplosionHit(const CHitInfo& hitInfo)
{
    // A bullet with the explosive bonus counts as an explosion even when its damage source is the
    // player.
    return hitInfo.DamageSourceType == EDamageSourceType::Explosion || hitInfo.DamageSourceType == EDamageSourceType::ExplosionAmmo ||
           HasBulletBonus(hitInfo, static_cast<int>(ServerData::EBonusValueId::ExplosiveAmmo));
}

bool CCharacterBodyPart::HasBulletBonus(const CHitInfo& hitInfo, int bonusId)
{
    return hitInfo.Bullet && hitInfo.Bullet->HasBonus(static_cast<ServerData::EBonusValueId>(bonusId));
}

void CCharacterBodyPart::TryDetachArmor(Platform::vec3 direction)
{
    if (IsArmored())
    {
        _armoredPart->Detach(direction);
    }
}

void CCharacterBodyPart::Hit(const CHitInfo& hitInfo, bool isParachuteHit)
{
    const bool explosion = IsExplosionHit(hitInfo);
    const bool piercing = HasBulletBonus(hitInfo, static_cast<int>(ServerData::EBonusValueId::PiercingAmmo));
    // Must be asked before any armour is detached below, since the answer depends on the armour
    // still being attached. Explosions and piercing bullets go past this point and hurt the agent
    // through the armour.
    if (IsArmored() && !explosion && !piercing)
    {
        HitBlockedByArmor(hitInfo);
        return;
    }
    // An explosion strips the armour of the whole model, while any other hit that gets here strips
    // this zone alone.
    if (explosion && _bodyPartCollection)
    {
        _bodyPartCollection->DetachAllArmor(hitInfo.HitDirection);
    }
    else
    {
        TryDetachArmor(hitInfo.HitDirection);
    }
    if (!_agentHealth)
    {
        // A model between two agents: nothing to hurt.
        return;
    }
    float damage = hitInfo.Damage;
    // The tutorial rule comes first, so resistance and bullet modifiers play no part until that
    // mission is done.
    if (_tutorialStateProvider && !_tutorialStateProvider->IsTutorialMissionDone())
    {
        damage = _agentHealth->MaxHealth();
    }
    else if (hitInfo.DamageSourceType == EDamageSourceType::Player && hitInfo.Bullet)
    {
        damage = hitInfo.Bullet->BulletModifier().AgentDamageReduction(hitInfo.Damage, _resistancePercent);
    }
    else if (hitInfo.DamageSourceType == EDamageSourceType::Player)
    {
        // A player hit without a bullet is cut by the resistance directly: 80 damage at 0.25
        // leaves 60, and at 1 leaves 0. Damage from sources other than the player stays as it
        // came.
        damage = (1 - _resistancePercent) * hitInfo.Damage;
    }
    const SBodyPartHitInfo record =
        Detail::MakeBodyPartHit(_part, hitInfo, hitInfo.HitDirection * hitInfo.RagdollForce, true, isParachuteHit);
    // A fully resistant zone shows no hit, yet the health below is still told of it.
    if (_resistancePercent < 1 && _characterVisual)
    {
        _characterVisual->ShowHit(hitInfo, record);
    }
    _agentHealth->Hit(damage, record, hitInfo.HitDistance * CGameplayConfig::DistanceMetersMultiplier);
}

void CCharacterBodyPart::HitBlockedByArmor(const CHitInfo& hitInfo)
{
    TryDetachArmor(hitInfo.HitDirection);
    // A blocked shot pushes the body only with the weapon force bonus; otherwise the recorded
    // force is zero.
    const bool push = HasBulletBonus(hitInfo, static_cast<int>(ServerData::EBonusValueId::WeaponForce));
    const SBodyPartHitInfo record =
        Detail::MakeBodyPartHit(_part, hitInfo, push ? hitInfo.HitDirection * hitInfo.RagdollForce : Platform::vec3(0), false, false);
    // No damage is dealt on this path, so the alert is raised here directly.
    if (_alerter)
    {
        _alerter->TryAlert();
    }
    if (_agentHealth)
    {
        _agentHealth->HitBlockedByArmor(record);
    }
}

void CCharacterBodyPart::TryAlert()
{
    if (_alerter)
    {
        _alerter->TryAlert();
    }
}

void CCharacterBodyPart::OnReturnToPool()
{
    // The other references stay until the next Setup overwrites them. With no health, HitId is the
    // default id, TriggerShoot is false, and Hit stops after dealing with the armour.
    _agentHealth = nullptr;
    _alerter = nullptr;
}

void CCharacterBodyPart::OnCollisionEnter(const Platform::SCollision& collision)
{
    if (!_alerter || !_alerter->IsSafe())
    {
        return;
    }
    // The other side of a collision may have no rigid body, in which case there is no speed to
    // judge.
    const Platform::CRigidBody* body = collision.OtherBody.Get();
    if (!body || body->Object().Layer() != CLayer::PhysicalObjects)
    {
        return;
    }
    // This is the object's own speed, not the speed relative to the character, so walking into a
    // resting object raises no alert. The threshold itself counts: velocity (1.5, 2, 0) has length
    // 2.5 and alerts, while (1, 2, 0) at about 2.24 does not.
    if (glm::length(body->Velocity()) >= VelocityAlertThreshold)
    {
        _alerter->TryAlert();
    }
}

REGISTER_COMPONENT(CCharacterBodyPart);

} // namespace Morvik
