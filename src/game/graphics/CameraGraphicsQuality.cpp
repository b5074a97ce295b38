/*
 * Switches the post-processing of the camera on its own object by the current graphics quality.
 * Apply does the work and reads the level anew each time; construction, enabling and the quality
 * signal all lead to it. Inject has to run before Construct, which uses the bus unchecked.
 */
#include "game/graphics/CameraGraphicsQuality.h"

#include "platform/content/Template.h"
#include "platform/render/Camera.h"
#include "platform/scene/Object.h"
#include "engine/events/EventBus.h"
#include "game/graphics/GraphicsQuality.h"
#include "game/messages/account/AccountSignals.h"
#include "game/player/settings/UserGameSettings.h"

namespace Morvik
{

REGISTER_COMPONENT(CCameraGraphicsQuality);

void CCameraGraphicsQuality::Inject(CGraphicsQuality& graphicsQuality, OrvaneEngine::IEventBus& eventBus)
{
    _graphicsQuality = &graphicsQuality;
    _eventBus = &eventBus;
}

void CCameraGraphicsQuality::Construct()
{
    // On an object without a camera the reference stays empty, and Apply then does nothing.
    if (auto* camera = Object().GetComponent<Platform::CCamera>())
    {
        _camera = *camera;
    }
    _eventBus->Subscribe(this, &CCameraGraphicsQuality::OnQualityChanged);
    Apply();
}

void CCameraGraphicsQuality::OnEnable()
{
    // Before it is constructed there is no quality to follow yet.
    if (_camera && _graphicsQuality)
    {
        Apply();
    }
}

void CCameraGraphicsQuality::OnQualityChanged(const CGraphicQualityChangedSignal&)
{
    Apply();
}

void CCameraGraphicsQuality::Apply()
{
    if (_camera)
    {
        _camera->SetPostProcessing(_graphicsQuality->Quality() != EGraphicsQuality::Low);
    }
}

} // namespace Morvik
