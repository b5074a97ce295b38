#pragma once

#include "platform/animation/Animator.h"
#include "platform/content/Fields.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "engine/pools/PooledObject.h"
#include "game/characters/visuals/CharacterRenderers.h"
#include "game/hits/IImpactable.h"

namespace Morvik
{

class CParachutePool;

/// The canopy over a parachutist. A bullet through it counts as a hit on the parachutist's body; when the
/// parachutist lands or is shot down it folds or fades away and goes back to its pool.
class CParachute final : public Platform::CComponent, public IImpactDamageable, public OrvaneEngine::IOnGetFromPool
{
public:
    static const int EndTriggerHash;

    void Inject(CParachutePool& pool);
    /// The body part that takes the canopy's hits, while it lives: the parachutist's model may go first.
    void SetHitTarget(Platform::CRef<IImpactDamageable> hitTarget) { _hitTarget = std::move(hitTarget); }
    const Platform::CRef<IImpactDamageable>& HitTarget() const { return _hitTarget; }

    void OnGetFromPool() override;
    void Hit(const CHitInfo& hitInfo) override;
    /// The parachutist was shot or changed its mind in the air: the canopy fades out where it is.
    void Interrupt();
    /// The parachutist touched down: the canopy folds, stays where it is and fades out.
    void End();
    bool IsFading() const { return _isFading; }
    /// How opaque the canopy is drawn: 1 until it fades, then down to 0.
    float Alpha() const;
    /// One frame of the fade-out, by the engine's frame time.
    void Fade(float deltaTime);

    EImpactId ImpactId() const override { return EImpactId::Cloth; }
    Platform::CTransform& Transform() const override;
    bool IsReduceDamage() const override;
    bool TriggerShoot() const override;
    bool IsShootThrough() const override;
    float ImpactScale() const override;
    Platform::SUniqueId HitId() const override;

protected:
    void Update() override;

private:
    void StartFading();

    Platform::COptionalRef<Platform::CAnimator> _animator;
    Platform::COptionalRef<CCharacterRenderers> _renderers;
    float _fadeDuration = 1.0f;
    Platform::CRef<IImpactDamageable> _hitTarget;
    Platform::CRef<CParachutePool> _pool;
    bool _isFading = false;
    float _fadeTime = 0.0f;
    /// Answers for a canopy that no parachutist holds.
    Platform::SUniqueId _ownHitId = Platform::SUniqueId::New();

    AUTHORED_FIELDS(CParachute, _animator, _renderers, _fadeDuration)
};

} // namespace Morvik
