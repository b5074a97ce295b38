#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/physics/PhysicsListeners.h"
#include "platform/scene/Component.h"
#include "engine/pools/PooledObject.h"
#include "data/missions/EBodyPart.h"
#include "game/characters/CharacterArmoredPart.h"
#include "game/hits/Effect.h"
#include "game/hits/ICharacterBodyPart.h"

namespace Morvik
{

class CAgentAlerter;
class CAgentHealth;
class CCharacterBodyPartCollection;
class CCharacterVisual;
class CSnipeTutorialStateProvider;

/// A hit zone on a bone of a character model: it turns a raw hit into damage for the character's health, applies
/// the zone's resistance, is blocked while armour covers it, knocks armour off and starts the hit visuals.
class CCharacterBodyPart final : public Platform::CComponent,
                                 public ICharacterBodyPart,
                                 public IAlertableObject,
                                 public OrvaneEngine::IOnReturnToPool,
                                 public Platform::ICollisionListener
{
public:
    /// Speed from which a colliding physical object alerts the character.
    static constexpr float VelocityAlertThreshold = 2.5f;

    void Setup(Platform::CTransform& characterModelTransform, CAgentHealth& agentHealth, Platform::CTransform& cameraFocusTransform,
               CAgentAlerter& alerter, CCharacterVisual& characterVisual, float resistancePercent,
               const CSnipeTutorialStateProvider& tutorialStateProvider, CCharacterBodyPartCollection& bodyPartCollection);

    // Impact and damage.
    EImpactId ImpactId() const override;
    Platform::CTransform& Transform() const override;
    bool IsReduceDamage() const override { return true; }
    bool TriggerShoot() const override;
    bool IsShootThrough() const override { return !IsArmored(); }
    float ImpactScale() const override { return 1.0f; }
    Platform::SUniqueId HitId() const override;
    void Hit(const CHitInfo& hitInfo) override { Hit(hitInfo, false); }
    void Hit(const CHitInfo& hitInfo, bool isParachuteHit);
    void HitBlockedByArmor(const CHitInfo& hitInfo);

    // Zone.
    ServerData::EBodyPart BodyPart() const override { return _part; }
    ServerData::EBodyPart Part() const { return _part; }
    float ResistancePercent() const override { return _resistancePercent; }
    bool IsEnemyRequiredToMission() const override;
    bool IsDeadlyDamage(float damage) const override;
    void ForceModelLOD() override;
    Platform::CTransform& ModelTransform() const override;
    Platform::CTransform& CameraFocusTransform() const override;
    Platform::CTransform& BoneTransform() const { return Platform::CComponent::Transform(); }
    Platform::CTransform& GetFollowTransform() const { return CameraFocusTransform(); }
    bool IsArmored() const;
    CCharacterArmoredPart* ArmoredPart() const { return _armoredPart.Get(); }
    void TryDetachArmor(Platform::vec3 direction);
    /// The health of the agent wearing the model now; null while the model is in its pool.
    CAgentHealth* AgentHealth() const { return _agentHealth.Get(); }

    void TryAlert() override;
    void OnReturnToPool() override;
    void OnCollisionEnter(const Platform::SCollision& collision) override;

    static bool IsExplosionHit(const CHitInfo& hitInfo);
    static bool HasBulletBonus(const CHitInfo& hitInfo, int bonusId);

private:
    ServerData::EBodyPart _part = ServerData::EBodyPart::None;
    Platform::COptionalRef<CCharacterArmoredPart> _armoredPart;
    float _resistancePercent = 0;
    EImpactId _impactId = EImpactId::Flesh;
    // The agent's parts and the model's own, held by reference: a model may go back to its pool, or its agent end,
    // while the other is still whole.
    Platform::CRef<CAgentHealth> _agentHealth;
    Platform::CRef<CAgentAlerter> _alerter;
    Platform::CServiceRef<const CSnipeTutorialStateProvider> _tutorialStateProvider;
    Platform::CRef<CCharacterBodyPartCollection> _bodyPartCollection;
    Platform::CRef<Platform::CObject> _cameraFocusTransform;
    Platform::CRef<CCharacterVisual> _characterVisual;
    Platform::CRef<Platform::CObject> _modelTransform;

    AUTHORED_FIELDS(CCharacterBodyPart, _part, _armoredPart)
};

} // namespace Morvik
