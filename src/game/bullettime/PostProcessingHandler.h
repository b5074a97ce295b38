/*
 * Declares the component that owns the kill camera's blur settings and the render feature that
 * reads them. The start and end calls drive the fades, and the strength is set from outside during
 * the camera's approach.
 */
#pragma once

#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Cancellation.h"
#include "platform/core/tasks/Task.h"
#include "platform/scene/Component.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "game/bullettime/RadialBlurRenderPass.h"

#include <functional>
#include <memory>

namespace OrvaneEngine
{
class ICtsProvider;
}

namespace Platform
{
class CRenderer;
}

namespace Morvik
{

class IRemoteConfig;

/// The kill camera's own look: fades its post-processing volume in and out and sets the radial blur's strength.
/// A remote switch turns it off.
class CPostProcessingHandler final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IConstructable
{
public:
    // Serves both as the cap on the approach's blur and as the strength used for prewarming.
    static constexpr float RadialBlurMaxStrength = 5.0f;
    static constexpr float FadeDuration = 0.2f;

    void Inject(IRemoteConfig& remoteConfig, OrvaneEngine::ICtsProvider& ctsProvider, Platform::CRenderer* renderer);
    void Construct() override;
    void OnDestroy() override;

    bool TryEnableForPrewarm();
    void OnBulletTimeStarted();
    void OnBulletTimeCompleted();
    void SetRadialBlurStrength(float strength);
    void DisableEffects();

private:
    bool IsEnabledRemotely() const;
    Platform::CTask<> SetValueAnimated(std::function<void(float)> setter, float start, float end, float duration,
                                       Platform::CCancellationToken token, bool disableAtEnd);
    void RestartFade();

    // The three services stay empty until Inject fills them; the renderer may still be null after
    // that.
    Platform::CServiceRef<IRemoteConfig> _remoteConfig;
    Platform::CServiceRef<OrvaneEngine::ICtsProvider> _ctsProvider;
    Platform::CServiceRef<Platform::CRenderer> _renderer;
    CRadialBlurEffectComponent _radialBlurEffect;
    // Keeps a pointer to the effect above, so the effect must be declared first: it is then built
    // before the feature and destroyed after it.
    CRadialBlurRenderPassFeature _radialBlurFeature{&_radialBlurEffect};
    float _volumeWeight = 0;
    bool _volumeEnabled = false;
    // Belongs to the latest fade and is null until the first one starts.
    std::unique_ptr<Platform::CCancellationSource> _animCts;
};

} // namespace Morvik
