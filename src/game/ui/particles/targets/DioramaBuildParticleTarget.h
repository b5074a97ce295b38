/*
 * Declares a landing target that reacts to arrivals but holds no amount. Inject has to come before
 * Initialize, whose delayed registration uses the manager stored here.
 */
#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Task.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "game/ui/particles/hits/HitCurrencyParticlesManager.h"
#include "game/ui/particles/targets/ICurrencyParticlesTarget.h"

namespace Morvik
{

class CUiParticlesManager;

/// The town-building screen's landing point for build currency: a burst and a punch per landing, no counting.
class CDioramaBuildParticleTarget final : public Platform::CComponent,
                                          public ICurrencyParticlesTarget,
                                          public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    // Stores only the address, so the forward declaration above is enough.
    void Inject(CUiParticlesManager& particlesManager) { _particlesManager = &particlesManager; }
    void Initialize() override;

    // Fixed in code, unlike a currency field's authored id, so this component serves a single
    // particle kind.
    EParticleEntityId ParticleId() const override { return EParticleEntityId::BuildCurrency; }
    Platform::CRef<Platform::CRectTransform> TargetTransform() const override;
    void OnParticleFinished(const OrvaneEngine::SParticleModuleData& data) override;
    // Announced amounts are dropped, since nothing on display has to be held back.
    void AwaitMoreParticles(int, int, int) override {}

private:
    Platform::CTask<> RegisterNextFrame();

    // May be left unset; TargetTransform then falls back to the component's own rectangle.
    Platform::COptionalRef<Platform::CRectTransform> _targetTransform;
    Platform::COptionalRef<CHitCurrencyParticlesManager> _hitCurrencyParticlesManager;

    Platform::CServiceRef<CUiParticlesManager> _particlesManager;
    // Kept so that a landing can tell whether the previous punch is still running.
    Platform::CTween _punchTween;

    AUTHORED_FIELDS(CDioramaBuildParticleTarget, _targetTransform, _hitCurrencyParticlesManager)
};

} // namespace Morvik
