#pragma once

#include <memory>

namespace OrvaneEngine
{
class IEventBus;
}

namespace Platform
{
class CRenderTarget;
class CWindow;
} // namespace Platform

namespace Morvik
{

class ICameraHandler;

/// Renders one still frame of the showing camera for the frozen game and hands it to the UI.
class CSingleFrameCreator final
{
public:
    CSingleFrameCreator(OrvaneEngine::IEventBus& eventBus, int width, int height) : _eventBus(eventBus), _width(width), _height(height) {}

    void RenderSingleFrame(ICameraHandler& handler);
    void ReleaseTexture();
    const std::shared_ptr<Platform::CRenderTarget>& Texture() const { return _texture; }

private:
    OrvaneEngine::IEventBus& _eventBus;
    int _width;
    int _height;
    std::shared_ptr<Platform::CRenderTarget> _texture;
};

} // namespace Morvik
