#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/scene/Component.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "game/ui/particles/UiParticlesManager.h"
#include "game/ui/particles/hits/HitCurrencyParticlesManager.h"
#include "game/ui/particles/targets/ICurrencyParticlesTarget.h"

#include <optional>

namespace Morvik
{

/// The town-build icon that slides in on the won mission's screen to catch the build currency as it is claimed,
/// with a burst and a punch for each particle that lands.
class CDioramaResultTrayIcon final : public Platform::CComponent,
                                     public ICurrencyParticlesTarget,
                                     public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    /// A screen without the flying rewards (a test's) has no particles manager; the icon then only slides.
    void Inject(CUiParticlesManager* particlesManager);
    void Initialize() override { HideInstant(); }

    void Show();
    void HideInstant();
    void TryPunch();
    bool IsShown() const { return _isShown; }

    EParticleEntityId ParticleId() const override { return EParticleEntityId::BuildCurrency; }
    Platform::CRef<Platform::CRectTransform> TargetTransform() const override;
    void OnParticleFinished(const OrvaneEngine::SParticleModuleData& data) override;
    void AwaitMoreParticles(int, int, int) override {}

protected:
    void OnDestroy() override;

private:
    void RememberBaseTransform();
    Platform::CRectTransform& Rect() const;

    Platform::COptionalRef<CHitCurrencyParticlesManager> _hitParticlesManager;
    Platform::COptionalRef<Platform::CRectTransform> _targetTransform;
    Platform::vec2 _hiddenOffset{-300, 0};
    float _slideDuration = 0.3f;
    Platform::EEase _slideEase = Platform::EEase::OutCubic;
    float _hitPunchScale = 0.3f;
    float _hitPunchDuration = 0.1f;

    // Weak: the manager may go first when the scene is torn down.
    Platform::CRef<CUiParticlesManager> _particlesManager;
    std::optional<Platform::vec2> _shownPosition;
    Platform::vec3 _baseScale{1};
    bool _isShown = false;
    Platform::CTween _slideTween;
    Platform::CTween _punchTween;

    AUTHORED_FIELDS(CDioramaResultTrayIcon, _hitParticlesManager, _targetTransform, _hiddenOffset, _slideDuration, _slideEase,
                    _hitPunchScale, _hitPunchDuration)
};

} // namespace Morvik
