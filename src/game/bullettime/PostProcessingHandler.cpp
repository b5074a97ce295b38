/*
 * Fades the kill camera's effects in at the start and out at the end, and hands the radial blur
 * pass to the renderer. Inject must run before Construct, which reads the renderer. Each fade
 * cancels the one before it, so a single fade drives the shared weight, while the blur strength is
 * set separately by whoever moves the camera.
 */
#include "game/bullettime/PostProcessingHandler.h"

#include "platform/content/Template.h"
#include "platform/core/tasks/Scheduler.h"
#include "platform/render/Renderer.h"
#include "engine/cancellation/CtsProvider.h"
#include "game/config/remote/RemoteConfig.h"
#include "game/config/remote/RemoteConfigKeys.h"

#include <algorithm>

namespace Morvik
{

void CPostProcessingHandler::Inject(IRemoteConfig& remoteConfig, OrvaneEngine::ICtsProvider& ctsProvider, Platform::CRenderer* renderer)
{
    _remoteConfig = &remoteConfig;
    _ctsProvider = &ctsProvider;
    _renderer = renderer;
}

void CPostProcessingHandler::Construct()
{
    // With no renderer the blur pass is not registered, but the weights and flags are still kept
    // up.
    if (_renderer)
    {
        _radialBlurFeature.Create(_renderer->Assets());
        _renderer->AddPostPass(*this, _radialBlurFeature.RenderPassEvent(), _radialBlurFeature);
    }
    DisableEffects();
}

void CPostProcessingHandler::OnDestroy()
{
    // Disposing drops the pass object, after which the feature reports itself inactive.
    _radialBlurFeature.Dispose();
}

bool CPostProcessingHandler::IsEnabledRemotely() const
{
    return _remoteConfig->GetValue(ERemoteConfigKey::EnableRadialBlur).BoolValue;
}

void CPostProcessingHandler::DisableEffects()
{
    _volumeWeight = 0;
    _volumeEnabled = false;
    _radialBlurEffect.Weight = 0;
    _radialBlurEffect.Active = false;
    _radialBlurEffect.BlurStrength = 0;
}

// Jumps to full weight and strength with no fade, because the blur pass counts as active only when
// its flag, strength, width and weight are all set. False means nothing was changed;
// DisableEffects undoes a true result.
bool CPostProcessingHandler::TryEnableForPrewarm()
{
    if (!IsEnabledRemotely())
    {
        return false;
    }
    _volumeEnabled = true;
    _radialBlurEffect.Active = true;
    _volumeWeight = 1;
    _radialBlurEffect.Weight = 1;
    _radialBlurEffect.BlurStrength = RadialBlurMaxStrength;
    return true;
}

// Must come before any use of the token, as the source is null until the first fade.
void CPostProcessingHandler::RestartFade()
{
    if (_animCts)
    {
        _animCts->Cancel();
    }
    _animCts = _ctsProvider->GetNewLinkedCts();
}

void CPostProcessingHandler::OnBulletTimeStarted()
{
    if (!IsEnabledRemotely())
    {
        return;
    }
    RestartFade();
    _volumeEnabled = true;
    _radialBlurEffect.Active = true;
    auto setWeight = [this](float weight)
    {
        _volumeWeight = weight;
        _radialBlurEffect.Weight = weight;
    };
    // Only the weight rises here; the strength stays at 0 until SetRadialBlurStrength raises it,
    // so the fade alone shows no blur.
    SetValueAnimated(setWeight, 0, 1, FadeDuration, _animCts->Token(), false).Forget();
}

void CPostProcessingHandler::OnBulletTimeCompleted()
{
    // Always faded out, whatever the remote switch says now: it may have changed while the kill camera ran.
    RestartFade();
    auto setWeight = [this](float weight)
    {
        _volumeWeight = weight;
        _radialBlurEffect.Weight = weight;
    };
    // Starts from the present weight to avoid a jump: a fade-in cut off at 0.4 goes from 0.4 to 0,
    // still over the full FadeDuration.
    SetValueAnimated(setWeight, _volumeWeight, 0, FadeDuration, _animCts->Token(), true).Forget();
}

void CPostProcessingHandler::SetRadialBlurStrength(float strength)
{
    _radialBlurEffect.BlurStrength = strength;
}

Platform::CTask<> CPostProcessingHandler::SetValueAnimated(std::function<void(float)> setter, float start, float end, float duration,
                                                           Platform::CCancellationToken token, bool disableAtEnd)
{
    // A cancelled fade leaves the effects as they are; the one that replaced it takes over.
    auto& scheduler = Platform::CScheduler::Current();
    float elapsed = 0;
    while (elapsed < duration)
    {
        // The engine's scaled time, so the fade slows with the slowed engine.
        elapsed += scheduler.DeltaTime();
        // Fading from 1 to 0 over 0.2 seconds, 0.05 elapsed gives 0.75.
        setter(start + (end - start) * std::clamp(elapsed / duration, 0.0f, 1.0f));
        co_await Platform::NextFrame();
        // Checked right after the wait, so a replaced fade writes no further value and does not
        // reach DisableEffects.
        if (token.IsCancellationRequested())
        {
            co_return;
        }
    }
    setter(end);
    if (disableAtEnd)
    {
        DisableEffects();
    }
}

REGISTER_COMPONENT(CPostProcessingHandler);

} // namespace Morvik
