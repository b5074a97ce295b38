/*
 * Draws the planar reflection for the gameplay camera from two renderer callbacks that bracket
 * each context rendering. Construct reads the quality once and, unless it is Low, connects both
 * callbacks, so injection has to come first. The begin callback decides per call whether a
 * reflection is due and raises _rendering once it has drawn; the end callback completes the
 * reflection only where that flag is up.
 */
#include "game/graphics/PlanarEffectsRenderer.h"

#include "platform/content/Template.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/lighting/PlanarReflections.h"
#include "game/camera/GameCameraController.h"
#include "game/graphics/GraphicsQuality.h"
#include "game/player/settings/UserGameSettings.h"

#include <algorithm>

namespace Morvik
{

using namespace Platform;

void CPlanarEffectsRenderer::Inject(CGraphicsQuality& graphicsQuality, CRenderer* renderer)
{
    _graphicsQuality = &graphicsQuality;
    _renderer = renderer;
}

void CPlanarEffectsRenderer::Construct()
{
    _reflectionsWanted = _graphicsQuality && _graphicsQuality->Quality() != EGraphicsQuality::Low;
    // At Low nothing would ever be drawn: the frame is left alone entirely.
    if (_renderer && _reflectionsWanted)
    {
        _renderer->BeginContextRendering.Connect(*this, [this](const std::vector<CCamera*>& cameras) { OnBeginContextRendering(cameras); });
        _renderer->EndContextRendering.Connect(*this, [this](const std::vector<CCamera*>& cameras) { OnEndContextRendering(cameras); });
    }
}

// Looks the reflection up on each call instead of keeping a pointer, so one that loads later is
// still found. A disabled one is switched on here, on first use.
CPlanarReflections* CPlanarEffectsRenderer::Reflections()
{
    CPlanarReflections* reflections = CPlanarReflections::FindLoaded();
    if (reflections && _reflectionsWanted && !reflections->IsEnabled())
    {
        reflections->SetActive(true);
    }
    return reflections;
}

void CPlanarEffectsRenderer::OnBeginContextRendering(const std::vector<CCamera*>& cameras)
{
    // Cleared before the early return, so a flag from an earlier pass cannot trigger a completion
    // for a pass that drew nothing.
    _rendering = false;
    if (!_gameCameraController || !_renderer)
    {
        return;
    }
    CCamera& base = _gameCameraController->BaseCamera();
    bool hasBase = std::ranges::find(cameras, &base) != cameras.end();
    bool anyPost = std::ranges::any_of(cameras, [](const CCamera* camera) { return camera->PostProcessing(); }) &&
                   _renderer->Quality().Settings().PostProcessing;
    // Without the base camera or post-processing, Reflections is not even called, so the
    // reflection is not switched on either.
    CPlanarReflections* reflections = hasBase && anyPost ? Reflections() : nullptr;
    if (reflections && reflections->IsEnabled())
    {
        reflections->Render(*_renderer, base);
        _rendering = true;
    }
}

void CPlanarEffectsRenderer::OnEndContextRendering(const std::vector<CCamera*>&)
{
    if (_rendering)
    {
        // Searched again because the reflection may have gone since the begin callback; the flag
        // drops in either case.
        if (CPlanarReflections* reflections = CPlanarReflections::FindLoaded())
        {
            reflections->OnRenderCompleted();
        }
        _rendering = false;
    }
}

REGISTER_COMPONENT(CPlanarEffectsRenderer);

} // namespace Morvik
