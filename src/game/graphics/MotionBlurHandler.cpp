/*
 * Owns the motion blur pass and keeps its override in step with the remote intensity and the
 * player's quality level. Initialize builds and attaches the pass, then Refresh sets it;
 * afterwards either signal runs Refresh again. Inject must hand over the renderer before
 * Initialize, the only place where the pass is made.
 */
#include "game/graphics/MotionBlurHandler.h"

#include "platform/render/Renderer.h"
#include "engine/events/EventBus.h"
#include "engine/logging/OrvaneException.h"
#include "game/config/remote/RemoteConfig.h"
#include "game/messages/account/AccountSignals.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/player/settings/UserGameSettings.h"

namespace Morvik
{

void CMotionBlurHandler::Initialize()
{
    if (_renderer)
    {
        _pass = std::make_unique<CMotionBlurRenderPass>();
        _pass->Attach(*_renderer);
    }
    _eventBus.Subscribe(this, &CMotionBlurHandler::OnRemoteConfigFetched);
    _eventBus.Subscribe(this, &CMotionBlurHandler::OnQualityChanged);
    Refresh();
}

void CMotionBlurHandler::Refresh()
{
    const float intensity = _remoteConfig.GetValue(ERemoteConfigKey::MotionBlurIntensity).FloatValue;
    if (!_pass)
    {
        throw OrvaneEngine::COrvaneException("No MotionBlur in Volume Profile found!");
    }
    const EGraphicsQuality quality = _settings.GraphicQuality();
    CMotionBlurOverride& blur = _pass->Override();
    // Relies on the levels being ordered from Low to Ultra. An intensity of 0.5 stays 0.5 at High
    // but becomes 0 at Medium, which makes the pass's Smear zero too.
    blur.Active = quality >= EGraphicsQuality::High && intensity > 0;
    blur.Intensity = blur.Active ? intensity : 0.0f;
}

void CMotionBlurHandler::OnRemoteConfigFetched(const CRemoteConfigFetchedSignal&)
{
    Refresh();
}

void CMotionBlurHandler::OnQualityChanged(const CGraphicQualityChangedSignal&)
{
    Refresh();
}

} // namespace Morvik
