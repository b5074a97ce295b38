#pragma once

#include "platform/render/resources/Image.h"
#include "platform/render/resources/Texture.h"

#include <memory>

namespace Platform
{

/// An offscreen picture that cameras draw into: a colour texture that others may show (the armory viewer,
/// a still frame behind a menu), with depth and stencil of its own.
class CRenderTarget final
{
public:
    /// Without depth the target holds colour only: a picture that is only ever drawn over as a whole (blurs).
    CRenderTarget(int width, int height, bool depth = true);
    ~CRenderTarget();
    CRenderTarget(const CRenderTarget&) = delete;
    CRenderTarget& operator=(const CRenderTarget&) = delete;

    int Width() const { return _width; }
    int Height() const { return _height; }
    bool HasDepth() const { return _depth; }
    /// Makes new storage when the size differs; the colour texture object stays the same for its holders.
    void Resize(int width, int height);
    const std::shared_ptr<CTexture>& Color() const { return _color; }
    /// Reads the colour back, rows from the top.
    CImage ReadPixels() const;
    /// The GL framebuffer name, for the renderer.
    unsigned int Framebuffer() const { return _framebuffer; }

private:
    void Allocate();

    int _width;
    int _height;
    bool _depth;
    std::shared_ptr<CTexture> _color;
    unsigned int _framebuffer = 0;
    unsigned int _depthStencil = 0;
};

} // namespace Platform
