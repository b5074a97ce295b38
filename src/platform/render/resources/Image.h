#pragma once

#include "platform/math/Math.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace Platform
{

using u8vec4 = glm::u8vec4;

/// Pixels in memory: 8-bit RGBA, rows from the top. What textures are made from and screenshots are saved as.
class CImage final
{
public:
    CImage() = default;
    CImage(int width, int height, u8vec4 fill = u8vec4(0));

    /// Decodes a PNG or JPEG file; throws CRenderError naming the file when it cannot.
    static CImage Load(const std::filesystem::path& file);
    /// Decodes PNG or JPEG bytes, such as an image inside a model file.
    static CImage Decode(std::span<const std::uint8_t> bytes);
    /// Writes a PNG file whole (as WriteFile does); throws CRenderError when it cannot.
    void SavePng(const std::filesystem::path& file) const;
    /// The image as the bytes of a PNG file; throws CRenderError when it cannot be encoded.
    std::vector<std::uint8_t> EncodePng() const;

    int Width() const { return _width; }
    int Height() const { return _height; }
    bool IsEmpty() const { return _pixels.empty(); }
    /// x from the left, y from the top; throws std::out_of_range outside the image.
    u8vec4 At(int x, int y) const;
    void Set(int x, int y, u8vec4 color);
    std::span<const u8vec4> Pixels() const { return _pixels; }
    std::span<u8vec4> Pixels() { return _pixels; }
    /// Turns the rows over, for pixels read from the GPU, whose rows start at the bottom.
    void FlipRows();

private:
    std::size_t Index(int x, int y) const;

    int _width = 0;
    int _height = 0;
    std::vector<u8vec4> _pixels;
};

} // namespace Platform
