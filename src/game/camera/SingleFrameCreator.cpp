#include "game/camera/SingleFrameCreator.h"

#include "engine/events/EventBus.h"
#include "game/camera/ICameraHandler.h"
#include "game/messages/GameplayRequests.h"
#include "platform/render/resources/RenderTarget.h"

namespace Morvik
{

void CSingleFrameCreator::RenderSingleFrame(ICameraHandler& handler)
{
    if (_width <= 0 || _height <= 0)
    {
        return;
    }
    _texture = std::make_shared<Platform::CRenderTarget>(_width, _height);
    handler.RenderImage(*_texture);
    _eventBus.ProcessTask(CSetRenderTextureTask(_texture));
}

void CSingleFrameCreator::ReleaseTexture()
{
    if (!_texture)
    {
        return;
    }
    _texture.reset();
    _eventBus.ProcessTask(CSetRenderTextureTask(nullptr));
}

} // namespace Morvik
