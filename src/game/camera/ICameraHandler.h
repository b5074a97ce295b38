#pragma once

namespace Platform
{
class CRenderTarget;
}

namespace Morvik
{

/// A camera the freeze can take a still frame from: the gameplay camera or the kill camera.
class ICameraHandler
{
public:
    virtual ~ICameraHandler() = default;
    virtual bool IsCameraActive() const = 0;
    virtual void SetCameraActive(bool active) = 0;
    virtual void RenderImage(Platform::CRenderTarget& renderTexture) = 0;
};

} // namespace Morvik
