#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "engine/pools/PooledObject.h"
#include "game/hits/ICharacterBodyPart.h"

namespace Morvik
{

class CCharacterBodyPart;

/// A piece of armour over a hit zone: it blocks hits on the zone until a hit knocks it off, flies off with its own
/// rigid body, and hangs back in place when the model returns to its pool.
class CCharacterArmoredPart final : public Platform::CComponent,
                                    public IImpactDamageable,
                                    public IExplosible,
                                    public OrvaneEngine::IOnReturnToPool
{
public:
    void Awake() override;
    void Setup(CCharacterBodyPart& bodyPart) { _bodyPart = &bodyPart; }

    EImpactId ImpactId() const override { return EImpactId::Metal; }
    Platform::CTransform& Transform() const override { return Platform::CComponent::Transform(); }
    bool IsReduceDamage() const override { return true; }
    bool TriggerShoot() const override;
    bool IsShootThrough() const override { return false; }
    float ImpactScale() const override { return 1.0f; }
    Platform::SUniqueId HitId() const override { return _hitId; }
    void Hit(const CHitInfo& hitInfo) override;

    bool IsAttached() const { return _isAttached; }
    void Detach(Platform::vec3 direction);
    void OnReturnToPool() override;
    CCharacterBodyPart* BodyPart() const { return _bodyPart.Get(); }

private:
    void TryInitialize();

    Platform::CRef<Platform::CRigidBody> _rigidBody;
    float _detachSpeed = 3.0f;
    float _detachAngularSpeed = 5.0f;
    bool _isAttached = true;
    Platform::SUniqueId _hitId = Platform::SUniqueId::New();
    Platform::CRef<CCharacterBodyPart> _bodyPart;
    bool _isInitialized = false;
    Platform::CRef<Platform::CObject> _originalParent;
    Platform::vec3 _originalLocalPosition{0};
    Platform::quat _originalLocalRotation{1, 0, 0, 0};

    AUTHORED_FIELDS(CCharacterArmoredPart, _rigidBody, _detachSpeed, _detachAngularSpeed)
};

} // namespace Morvik
