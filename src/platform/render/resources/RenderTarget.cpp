/*
 * Pairs a colour texture with a framebuffer, and if asked a depth-stencil renderbuffer, so that
 * drawing lands in a texture. The constructor and Resize both end in Allocate, which makes the GL
 * names once and after that only renews storage and attachments. Allocate and ReadPixels leave
 * framebuffer 0 bound, so a caller in the middle of drawing to another target must bind it again.
 */
#include "platform/render/resources/RenderTarget.h"

#include "platform/render/resources/Gpu.h"

#include <GLES3/gl3.h>

namespace Platform
{

CRenderTarget::CRenderTarget(int width, int height, bool depth) : _width(width), _height(height), _depth(depth)
{
    Allocate();
}

CRenderTarget::~CRenderTarget()
{
    glDeleteFramebuffers(1, &_framebuffer);
    if (_depthStencil)
    {
        glDeleteRenderbuffers(1, &_depthStencil);
    }
}

void CRenderTarget::Allocate()
{
    // Only the first call finds no texture. A call from Resize keeps the old names, so a
    // framebuffer name handed out earlier stays valid.
    if (!_color)
    {
        _color = std::make_shared<CTexture>(_width, _height, ETextureFormat::Rgba8);
        glGenFramebuffers(1, &_framebuffer);
        if (_depth)
        {
            glGenRenderbuffers(1, &_depthStencil);
        }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _color->Handle(), 0);
    if (_depth)
    {
        glBindRenderbuffer(GL_RENDERBUFFER, _depthStencil);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, _width, _height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _depthStencil);
    }
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    // Unbound before the throw below, so a failure does not leave this framebuffer current.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (status != GL_FRAMEBUFFER_COMPLETE)
    {
        throw CRenderError("render target " + std::to_string(_width) + "x" + std::to_string(_height) + " is incomplete");
    }
    CGpu::CheckErrors("making a render target");
}

void CRenderTarget::Resize(int width, int height)
{
    if (width == _width && height == _height)
    {
        return;
    }
    if (width <= 0 || height <= 0)
    {
        throw CRenderError("a render target needs a size above zero");
    }
    _width = width;
    _height = height;
    _color->Resize(width, height);
    Allocate();
}

CImage CRenderTarget::ReadPixels() const
{
    CImage image(_width, _height);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, image.Pixels().data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // GL hands back the bottom row first.
    image.FlipRows();
    CGpu::CheckErrors("reading a render target");
    return image;
}

} // namespace Platform
