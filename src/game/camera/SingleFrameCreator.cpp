/*
 * Draws a camera handler's view into an off-screen texture, passes it on through the event bus and
 * hides the live world. The stored texture doubles as the frozen state: ReleaseTexture undoes the
 * freeze only while there is one.
 */
#include "game/camera/SingleFrameCreator.h"

#include "platform/math/Math.h"
#include "platform/render/Camera.h"
#include "platform/render/GraphicsQuality.h"
#include "platform/render/Renderer.h"
#include "platform/render/resources/RenderTarget.h"
#include "engine/events/EventBus.h"
#include "game/camera/ICameraHandler.h"
#include "game/messages/gameplay/GameplayRequests.h"

namespace Morvik
{

namespace
{
constexpr float ReferenceWidth = 1080.0f;
}

CSingleFrameCreator::CSingleFrameCreator(OrvaneEngine::IEventBus& eventBus, Platform::CRenderer* renderer,
                                         Platform::CGraphicsQuality* quality, const Platform::CCamera* camera)
    : _eventBus(eventBus), _renderer(renderer), _quality(quality), _camera(camera)
{
}

CSingleFrameCreator::~CSingleFrameCreator()
{
    // A game torn down while frozen leaves the next one a world on screen.
    if (_renderer)
    {
        _renderer->HideWorld(this, false);
    }
}

void CSingleFrameCreator::RenderSingleFrame(ICameraHandler& handler)
{
    if (!_renderer)
    {
        return;
    }
    const float scale = _quality ? _quality->Settings().RenderScale : 1.0f;
    // Portrait 9:16 is used when there is no camera or its aspect is not positive, which also
    // keeps the division below away from zero.
    const float aspect = _camera && _camera->Aspect() > 0 ? _camera->Aspect() : 9.0f / 16.0f;
    const int width = Platform::CheckedCast<int>(ReferenceWidth * scale);
    // At scale 0.5 and aspect 0.5625 the picture is 540 by 960.
    const int height = Platform::CheckedCast<int>(ReferenceWidth * scale / aspect);
    if (width <= 0 || height <= 0)
    {
        return;
    }
    _texture = std::make_shared<Platform::CRenderTarget>(width, height);
    handler.RenderImage(*_texture);
    _eventBus.ProcessTask(CSetRenderTextureTask(_texture));
    // Comes last, once the picture has been drawn and handed over to take the world's place.
    _renderer->HideWorld(this, true);
}

void CSingleFrameCreator::ReleaseTexture()
{
    if (!_texture)
    {
        return;
    }
    // Cleared before the task goes out, so Texture() is already null while it is handled, and a
    // second release returns early.
    _texture.reset();
    _eventBus.ProcessTask(CSetRenderTextureTask(nullptr));
    if (_renderer)
    {
        _renderer->HideWorld(this, false);
    }
}

} // namespace Morvik
