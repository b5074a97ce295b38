/*
 * Owns one GL texture name from construction to destruction and gives it storage, sampling state
 * and texels. The constructor and Resize share Allocate, which renews the storage under the same
 * name, so sampling parameters set once survive a resize. Images arrive through FromImage, which
 * creates the texture and then fills it with Update. Creating, resizing and updating all leave
 * this texture bound to GL_TEXTURE_2D on the active unit.
 */
#include "platform/render/resources/Texture.h"

#include "platform/render/resources/Gpu.h"

#include <GLES3/gl3.h>

namespace Platform
{

CTexture::CTexture(int width, int height, ETextureFormat format, const STextureOptions& options)
    : _width(width), _height(height), _format(format), _mipmaps(options.Mipmaps && format != ETextureFormat::Depth)
{
    // Checked before the name is generated, so this throw leaves nothing to delete.
    if (width <= 0 || height <= 0)
    {
        throw CRenderError("a texture needs a size above zero, not " + std::to_string(width) + "x" + std::to_string(height));
    }
    glGenTextures(1, &_handle);
    // Also binds the texture, which the glTexParameteri calls below depend on.
    Allocate();
    switch (format)
    {
    case ETextureFormat::Rgba8:
        break;
    case ETextureFormat::Alpha8:
        // Sampled as white with the channel as alpha, so one shader draws glyphs and pictures alike.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_ONE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, GL_ONE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_ONE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
        break;
    case ETextureFormat::Depth:
        // A shadow sampler then returns the result of a comparison instead of the depth: a
        // reference of 0.4 against a stored 0.5 passes, 0.6 does not.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
        break;
    }
    GLint magnify = options.Linear ? GL_LINEAR : GL_NEAREST;
    // Only a texture that keeps mipmaps gets a mipmap filter; with level 0 alone such a filter
    // would make the texture incomplete. Magnifying never uses the smaller levels.
    GLint minify = _mipmaps ? (options.Linear ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST) : magnify;
    GLint wrap = options.Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    CGpu::CheckErrors("creating a texture");
}

void CTexture::Allocate()
{
    glBindTexture(GL_TEXTURE_2D, _handle);
    switch (_format)
    {
    case ETextureFormat::Rgba8:
        // The null pointer reserves storage without filling it.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, _width, _height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        break;
    case ETextureFormat::Alpha8:
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, _width, _height, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
        break;
    case ETextureFormat::Depth:
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, _width, _height, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
        break;
    }
}

void CTexture::Resize(int width, int height)
{
    if (width <= 0 || height <= 0)
    {
        throw CRenderError("a texture needs a size above zero");
    }
    _width = width;
    _height = height;
    Allocate();
    CGpu::CheckErrors("resizing a texture");
}

CTexture::~CTexture()
{
    glDeleteTextures(1, &_handle);
}

std::shared_ptr<CTexture> CTexture::FromImage(const CImage& image, const STextureOptions& options)
{
    auto texture = std::make_shared<CTexture>(image.Width(), image.Height(), ETextureFormat::Rgba8, options);
    texture->Update(image);
    return texture;
}

std::shared_ptr<CTexture> CTexture::Load(const std::filesystem::path& file, const STextureOptions& options)
{
    return FromImage(CImage::Load(file), options);
}

void CTexture::Update(int x, int y, int width, int height, std::span<const std::uint8_t> texels)
{
    if (_format == ETextureFormat::Depth)
    {
        throw CRenderError("a depth texture is written by drawing, not by uploads");
    }
    std::size_t texelSize = _format == ETextureFormat::Rgba8 ? 4 : 1;
    if (x < 0 || y < 0 || width < 0 || height < 0 || x + width > _width || y + height > _height)
    {
        throw CRenderError("texture update outside the texture");
    }
    // A 3x2 rectangle needs 24 bytes for Rgba8 and 6 for Alpha8. GL gets a bare pointer and cannot
    // check this itself.
    if (texels.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * texelSize)
    {
        throw CRenderError("texture update with too few texels");
    }
    glBindTexture(GL_TEXTURE_2D, _handle);
    // Rows are tightly packed. With GL's default of 4, an Alpha8 row of 3 texels would be read as
    // 4 bytes and each later row would shift.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, _format == ETextureFormat::Rgba8 ? GL_RGBA : GL_RED, GL_UNSIGNED_BYTE,
                    texels.data());
    // Back to GL's default, for uploads elsewhere that count on it.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // The upload touches level 0 only, so the smaller levels are rebuilt from it, even after a
    // small rectangle.
    if (_mipmaps)
    {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
    CGpu::CheckErrors("updating a texture");
}

} // namespace Platform
