#pragma once

#include "platform/render/resources/Image.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

namespace Platform
{

enum class ETextureFormat
{
    /// 8-bit colour and alpha.
    Rgba8,
    /// One 8-bit channel read as alpha over white, for glyph atlases and masks.
    Alpha8,
    /// 24-bit depth that shaders compare against, for shadow maps.
    Depth,
};

struct STextureOptions
{
    bool Linear = true;
    bool Repeat = false;
    bool Mipmaps = false;
};

/// An image on the GPU. Shared by whoever draws it (materials, the UI, a camera's target); freed with the last holder.
/// Rows are uploaded from the top, so texture coordinate v = 0 is an image's top row; a render target's colour
/// texture is the other way up.
class CTexture final
{
public:
    CTexture(int width, int height, ETextureFormat format, const STextureOptions& options = {});
    ~CTexture();
    CTexture(const CTexture&) = delete;
    CTexture& operator=(const CTexture&) = delete;

    static std::shared_ptr<CTexture> FromImage(const CImage& image, const STextureOptions& options = {});
    /// Loads a PNG or JPEG file.
    static std::shared_ptr<CTexture> Load(const std::filesystem::path& file, const STextureOptions& options = {});

    /// Replaces a rectangle of texels (x, y from the top left): 4 bytes a texel for Rgba8, 1 for Alpha8.
    void Update(int x, int y, int width, int height, std::span<const std::uint8_t> texels);
    void Update(const CImage& image) { Update(0, 0, image.Width(), image.Height(), AsBytes(image)); }

    /// New storage of another size under the same texture; the texels are undefined until drawn or updated.
    void Resize(int width, int height);

    int Width() const { return _width; }
    int Height() const { return _height; }
    ETextureFormat Format() const { return _format; }
    /// The GL texture name, for the renderer's own passes.
    unsigned int Handle() const { return _handle; }

    static std::span<const std::uint8_t> AsBytes(const CImage& image)
    {
        return {reinterpret_cast<const std::uint8_t*>(image.Pixels().data()), image.Pixels().size() * 4};
    }

private:
    void Allocate();

    unsigned int _handle = 0;
    int _width;
    int _height;
    ETextureFormat _format;
    bool _mipmaps;
};

} // namespace Platform
