/*
 * Holds the CPU side of UI textures: where their pixels come from, who shares them and which rows
 * still await upload. Pixels may be owned from the start, shared with a copy until a write, read
 * from a file on demand, or absent for an external texture. Write raises _version and records the
 * dirty rows, so comparing it with UploadedVersion tells whether anything is pending. Where the
 * real pixels are not wanted at once, the factories construct a 1 by 1 texture and then patch its
 * size and state.
 */
#include "platform/ui/graphics/UiTexture.h"

#include "platform/render/resources/Gpu.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <optional>
#include <stdexcept>

namespace Platform
{

namespace
{

// One hook serves every texture and is empty until SetReleaseHook is called.
std::function<void(std::uint32_t)>& ReleaseHook()
{
    static std::function<void(std::uint32_t)> hook;
    return hook;
}

/// The size a PNG file's header gives, without decoding it; nothing for any other file.
std::optional<glm::ivec2> PngSize(const std::filesystem::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    // Just enough of a PNG: 8 bytes of signature, 4 of chunk length, 4 of chunk type, then the
    // width at 16 and the height at 20.
    std::array<unsigned char, 24> header{};
    if (!stream.read(reinterpret_cast<char*>(header.data()), header.size()))
    {
        return std::nullopt;
    }
    static constexpr std::array<unsigned char, 8> Signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!std::equal(Signature.begin(), Signature.end(), header.begin()) || std::memcmp(header.data() + 12, "IHDR", 4) != 0)
    {
        return std::nullopt;
    }
    // PNG stores numbers with the high byte first, so 0, 0, 1, 0 reads as 256.
    auto word = [&](std::size_t at)
    { return static_cast<int>((header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3]); };
    return glm::ivec2(word(16), word(20));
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
    _pixels = std::make_shared<std::vector<std::uint8_t>>(
        static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * static_cast<std::size_t>(BytesPerPixel()), 0);
    // Every row starts out pending: _version begins at 1 and UploadedVersion at 0.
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
    texture->_pixels.reset();
    texture->_gpu.Name = glTexture;
    // Equal versions mean that nothing is pending for a texture that has no pixels here.
    texture->_gpu.UploadedVersion = texture->_version;
    return texture;
}

std::shared_ptr<CUiTexture> CUiTexture::FromFile(std::filesystem::path file)
{
    auto size = PngSize(file);
    if (!size || size->x <= 0 || size->y <= 0)
    {
        // Not a PNG (or an unreadable one): decoding it now says what is wrong and gives the size.
        CImage image = CImage::Load(file);
        auto texture = std::make_shared<CUiTexture>(image.Width(), image.Height(), ETextureFormat::Rgba8);
        texture->Write(0, 0, image.Width(), image.Height(), CTexture::AsBytes(image));
        return texture;
    }
    auto texture = std::make_shared<CUiTexture>(1, 1, ETextureFormat::Rgba8);
    texture->_width = size->x;
    texture->_height = size->y;
    texture->_pixels.reset();
    texture->_file = std::move(file);
    // The constructor set this to 1 for its single row; it has to cover the real height, or the
    // other rows would not be marked for upload.
    texture->_gpu.DirtyBottom = size->y;
    return texture;
}

std::shared_ptr<CUiTexture> CUiTexture::PlainWhite(int size)
{
    auto texture = std::make_shared<CUiTexture>(size, size, ETextureFormat::Rgba8);
    std::fill(texture->_pixels->begin(), texture->_pixels->end(), std::uint8_t{255});
    texture->_plainWhite = true;
    return texture;
}

std::shared_ptr<CUiTexture> CUiTexture::CopyOf(const CUiTexture& other)
{
    if (other._external || other.IsFromFile())
    {
        throw std::invalid_argument("only a texture that holds its own pixels can be copied");
    }
    // The copy has its own version and GPU state, so all its rows are pending even if the other is
    // already uploaded.
    auto texture = std::make_shared<CUiTexture>(1, 1, other._format);
    texture->_width = other._width;
    texture->_height = other._height;
    texture->_pixels = other._pixels;
    texture->_gpu.DirtyBottom = other._height;
    return texture;
}

CImage CUiTexture::ReadFile() const
{
    CImage image = CImage::Load(_file);
    // FromFile took the size from the header, and row offsets are computed from it, so pixels of
    // another size must not get in.
    if (image.Width() != _width || image.Height() != _height)
    {
        throw CRenderError("the image " + _file.string() + " changed its size while the game ran");
    }
    return image;
}

std::span<const std::uint8_t> CUiTexture::Pixels() const
{
    // Fills the mutable _pixels although the method is const. The returned span points into that
    // block, so it must not be used after ReleasePixels or a Write that replaces the block. An
    // external texture gives an empty span.
    if (!HoldsPixels() && !_file.empty())
    {
        CImage image = ReadFile();
        auto bytes = CTexture::AsBytes(image);
        _pixels = std::make_shared<std::vector<std::uint8_t>>(bytes.begin(), bytes.end());
    }
    if (!_pixels)
    {
        return {};
    }
    return *_pixels;
}

void CUiTexture::ReleasePixels()
{
    if (!_file.empty())
    {
        _pixels.reset();
    }
}

CUiTexture::~CUiTexture()
{
    // External names belong to whoever made them, and a name of 0 means there is no GPU texture to
    // free.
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
    // A block may touch the far edge: in a texture 64 wide, x = 60 takes a width of 4 but not 5.
    // An empty block passes too and still raises the version.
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
    // Written pixels are no longer the file's: they stay in memory from now on.
    Pixels();
    // Cleared only after Pixels() has loaded the file, which needs the path. From here on
    // ReleasePixels leaves the pixels alone, so the write cannot be lost.
    _file.clear();
    _plainWhite = false;
    if (_pixels.use_count() > 1)
    {
        // Shared with a copy: this side writes to pixels of its own from now on.
        _pixels = std::make_shared<std::vector<std::uint8_t>>(*_pixels);
    }
    for (int row = 0; row < height; ++row)
    {
        // In an Rgba8 texture 64 wide, a block at x = 2, y = 3 starts at byte (3 * 64 + 2) * 4 =
        // 776.
        std::size_t to = (static_cast<std::size_t>(y + row) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x)) * bpp;
        std::memcpy(_pixels->data() + to, pixels.data() + static_cast<std::size_t>(row) * rowBytes, rowBytes);
    }
    if (_gpu.UploadedVersion == _version && _gpu.Name != 0)
    {
        // Nothing pending yet: the dirty rows are just these.
        _gpu.DirtyTop = y;
        _gpu.DirtyBottom = y + height;
    }
    else
    {
        // Earlier rows still wait for upload, so the range grows to hold both: pending rows 0 to
        // 10 and a write to 20 to 24 give 0 to 24, with the untouched rows between included.
        _gpu.DirtyTop = std::min(_gpu.DirtyTop, y);
        _gpu.DirtyBottom = std::max(_gpu.DirtyBottom, y + height);
    }
    // Raised last, because the check above needs the version from before this write.
    ++_version;
}

void CUiTexture::SetReleaseHook(std::function<void(std::uint32_t)> hook)
{
    // Applies to textures that already exist as well, since the destructor looks the hook up when
    // it runs.
    ReleaseHook() = std::move(hook);
}

} // namespace Platform
