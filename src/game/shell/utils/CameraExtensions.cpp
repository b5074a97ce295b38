/*
 * Draws a camera once into a texture at full render scale, changing the renderer's shared quality
 * settings only for that draw.
 */
#include "game/shell/utils/CameraExtensions.h"

#include "platform/core/tasks/Task.h"
#include "platform/render/Camera.h"
#include "platform/render/GraphicsQuality.h"
#include "platform/render/Renderer.h"

namespace Morvik
{

void CCameraExtensions::RenderToTexture(Platform::CRenderer& renderer, Platform::CCamera& camera, Platform::CRenderTarget& texture)
{
    Platform::CGraphicsQuality& quality = renderer.Quality();
    const Platform::SGraphicsSettings previous = quality.Settings();
    // Set up before the settings change, so an exception from the draw still restores them.
    Platform::CScopeGuard restore(
        [&]
        {
            camera.SetTarget(nullptr);
            quality.SetSettings(previous);
        });
    Platform::SGraphicsSettings full = previous;
    full.RenderScale = 1;
    quality.SetSettings(full);
    renderer.RenderCamera(camera, texture);
}

} // namespace Morvik
