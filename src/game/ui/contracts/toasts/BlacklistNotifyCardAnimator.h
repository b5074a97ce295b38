#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/tasks/Task.h"
#include "platform/scene/Component.h"
#include "platform/tween/Ease.h"
#include "engine/uiwrappers/UiComponentImage.h"

namespace Platform
{
class CUiParticleEmitter;
}

namespace Morvik
{

/// The stamp on a side-contract toast: a marker that shrinks into place as it fades in, with a burst of particles a
/// little past the middle of its pop.
class CBlacklistNotifyCardAnimator final : public Platform::CComponent
{
public:
    Platform::CTask<> PlayShowAnimation(Platform::CCancellationToken token);
    /// Completes at once; the card's own fade takes the marker away.
    Platform::CTask<> PlayHideAnimation(Platform::CCancellationToken token);
    void ResetToInitialState();

private:
    Platform::CTask<> PlayParticleLater(float delay);

    Platform::CRef<OrvaneEngine::CUiComponentImage> _marker;
    Platform::CRef<Platform::CUiParticleEmitter> _markerParticle;
    float _markerStartScale = 1.5f;
    float _markerEndScale = 1;
    float _markerStartAlpha = 0;
    float _markerEndAlpha = 1;
    float _initialDelay = 0.1f;
    float _markerDuration = 0.5f;
    Platform::EEase _markerEase = Platform::EEase::OutBack;
    float _particleTriggerTimeNormalized = 0.58f;

    AUTHORED_FIELDS(CBlacklistNotifyCardAnimator, _marker, _markerParticle, _markerStartScale, _markerEndScale, _markerStartAlpha,
                    _markerEndAlpha, _initialDelay, _markerDuration, _markerEase, _particleTriggerTimeNormalized)
};

} // namespace Morvik
