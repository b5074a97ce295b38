#include "platform/ui/graphics/UiTexture.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace Platform
{

namespace
{

std::function<void(std::uint32_t)>& ReleaseHook()
{
    static std::function<void(std::uint32_t)> hook;
    return hook;
}

} // namespace

CUiTexture::CUiTexture(int width, int height, ETextureFormat format) : _width(width), _height(height), _format(format)
{
    if (width <= 0 || height <= 0)
    {
        throw std::invalid_argument("a UI texture needs a positive size");
    }
    if (format == ETextureFormat::Depth)
    {
        throw std::invalid_argument("a UI texture holds colour or coverage, not depth");
    }
    _pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * static_cast<std::size_t>(BytesPerPixel()), 0);
    _gpu.DirtyTop = 0;
    _gpu.DirtyBottom = height;
}

std::shared_ptr<CUiTexture> CUiTexture::External(std::uint32_t glTexture, int width, int height, bool bottomRowFirst)
{
    auto texture = std::make_shared<CUiTexture>(1, 1, ETextureFormat::Rgba8);
    texture->_width = width;
    texture->_height = height;
    texture->_external = true;
    texture->_bottomRowFirst = bottomRowFirst;
    texture->_pixels.clear();
    texture->_gpu.Name = glTexture;
    texture->_gpu.UploadedVersion = texture->_version;
    return texture;
}

CUiTexture::~CUiTexture()
{
    if (!_external && _gpu.Name != 0 && ReleaseHook())
    {
        ReleaseHook()(_gpu.Name);
    }
}

void CUiTexture::Write(int x, int y, int width, int height, std::span<const std::uint8_t> pixels)
{
    if (_external)
    {
        throw std::logic_error("an external texture has no pixels to write");
    }
    if (x < 0 || y < 0 || width < 0 || height < 0 || x + width > _width || y + height > _height)
    {
        throw std::out_of_range("write outside the texture");
    }
    std::size_t bpp = static_cast<std::size_t>(BytesPerPixel());
    std::size_t rowBytes = static_cast<std::size_t>(width) * bpp;
    if (pixels.size() < rowBytes * static_cast<std::size_t>(height))
    {
        throw std::invalid_argument("too few pixels for the block");
    }
    for (int row = 0; row < height; ++row)
    {
        std::size_t to = (static_cast<std::size_t>(y + row) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x)) * bpp;
        std::memcpy(_pixels.data() + to, pixels.data() + static_cast<std::size_t>(row) * rowBytes, rowBytes);
    }
    if (_gpu.UploadedVersion == _version && _gpu.Name != 0)
    {
        // Nothing pending yet: the dirty rows are just these.
        _gpu.DirtyTop = y;
        _gpu.DirtyBottom = y + height;
    }
    else
    {
        _gpu.DirtyTop = std::min(_gpu.DirtyTop, y);
        _gpu.DirtyBottom = std::max(_gpu.DirtyBottom, y + height);
    }
    ++_version;
}

void CUiTexture::SetReleaseHook(std::function<void(std::uint32_t)> hook)
{
    ReleaseHook() = std::move(hook);
}

} // namespace Platform
