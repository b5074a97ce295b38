#pragma once

#include "platform/core/lifetime/ServiceRef.h"

#include <memory>

namespace OrvaneEngine
{
class IEventBus;
}

namespace Platform
{
class CCamera;
class CGraphicsQuality;
class CRenderer;
class CRenderTarget;
} // namespace Platform

namespace Morvik
{

class ICameraHandler;

/// Renders one still frame of the showing camera for the frozen game and hands it to the UI.
class CSingleFrameCreator final
{
public:
    /// The still frame has the screen's proportions (the camera's aspect) at the render scale of a 1080-pixel-wide screen.
    /// Without a renderer (a run with no window) there is no picture to keep, and none is made.
    CSingleFrameCreator(OrvaneEngine::IEventBus& eventBus, Platform::CRenderer* renderer, Platform::CGraphicsQuality* quality,
                        const Platform::CCamera* camera);
    ~CSingleFrameCreator();
    CSingleFrameCreator(const CSingleFrameCreator&) = delete;
    CSingleFrameCreator& operator=(const CSingleFrameCreator&) = delete;

    /// Keeps the camera's picture and shows it full screen; the renderer keeps the world itself off the screen until
    /// the picture is released, so a menu over it that does not change is not drawn again.
    void RenderSingleFrame(ICameraHandler& handler);
    void ReleaseTexture();
    const std::shared_ptr<Platform::CRenderTarget>& Texture() const { return _texture; }

private:
    OrvaneEngine::IEventBus& _eventBus;
    Platform::CServiceRef<Platform::CRenderer> _renderer;
    Platform::CServiceRef<Platform::CGraphicsQuality> _quality;
    const Platform::CCamera* _camera;
    std::shared_ptr<Platform::CRenderTarget> _texture;
};

} // namespace Morvik
