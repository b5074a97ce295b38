/*
 * Moves pictures between encoded files or bytes and a plain RGBA pixel array, using SDL and
 * SDL_image. Load and Decode differ just in where the bytes come from and share one conversion
 * into CImage. SavePng goes through EncodePng, which has SDL_image write to a custom stream backed
 * by a growing vector, so the file is touched after encoding has succeeded. At and Set share one
 * bounds check.
 */
#include "platform/render/resources/Image.h"

#include "platform/device/Files.h"
#include "platform/render/resources/Gpu.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstring>

namespace Platform
{

namespace
{

/// Copies any decoded surface into RGBA pixels, and frees it.
CImage ImageFromSurface(SDL_Surface* decoded, const std::string& what)
{
    // Both loaders pass their result on unchecked, so a failed decode is reported here for either.
    if (!decoded)
    {
        throw CRenderError("cannot decode " + what + ": " + IMG_GetError());
    }
    // On a little-endian machine this packed format lies in memory as the bytes R, G, B, A,
    // matching u8vec4.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(decoded);
    if (!rgba)
    {
        throw CRenderError("cannot convert " + what + ": " + SDL_GetError());
    }
    CImage image(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    auto* out = reinterpret_cast<std::uint8_t*>(image.Pixels().data());
    // Rows are copied singly because a surface may pad them: at width 3 and a pitch of 16, 12
    // bytes are copied and 4 skipped.
    for (int row = 0; row < rgba->h; ++row)
    {
        std::memcpy(out + static_cast<std::size_t>(row) * static_cast<std::size_t>(rgba->w) * 4,
                    static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(row) * static_cast<std::size_t>(rgba->pitch),
                    static_cast<std::size_t>(rgba->w) * 4);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

} // namespace

CImage::CImage(int width, int height, u8vec4 fill)
    : _width(width), _height(height), _pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill)
{
    if (width < 0 || height < 0)
    {
        throw std::invalid_argument("an image cannot have a negative size");
    }
}

CImage CImage::Load(const std::filesystem::path& file)
{
    return ImageFromSurface(IMG_Load(file.c_str()), file.string());
}

CImage CImage::Decode(std::span<const std::uint8_t> bytes)
{
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 hands the stream over to be closed by the call. It reads the caller's bytes in place,
    // so they must stay valid until decoding ends.
    return ImageFromSurface(IMG_Load_RW(stream, 1), "image data");
}

void CImage::SavePng(const std::filesystem::path& file) const
{
    if (IsEmpty())
    {
        throw CRenderError("cannot save an empty image to " + file.string());
    }
    // Whole or not at all (WriteFile): a baked page is read by tests and tools while a bake writes it again.
    const auto bytes = EncodePng();
    try
    {
        WriteFile(file, bytes);
    }
    catch (const std::filesystem::filesystem_error& error)
    {
        // Callers then meet the same error type whether encoding or writing failed.
        throw CRenderError("cannot save " + file.string() + ": " + error.code().message());
    }
}

namespace
{

/// A write-only stream into a growing byte buffer, for encoding into memory.
struct SByteSink
{
    std::vector<std::uint8_t>* Bytes = nullptr;
    // May lie past the end after a seek; the next write then fills the gap with zeros.
    std::size_t Position = 0;
};

// Valid just for streams from OpenByteSink, which stores the sink's address in this slot.
SByteSink& SinkOf(SDL_RWops* stream)
{
    return *static_cast<SByteSink*>(stream->hidden.unknown.data1);
}

// The stream borrows the sink, which must outlive it. The callbacks capture nothing, as SDL takes
// plain function pointers, and find the sink through SinkOf.
SDL_RWops* OpenByteSink(SByteSink& sink)
{
    SDL_RWops* stream = SDL_AllocRW();
    if (!stream)
    {
        throw CRenderError(std::string("cannot encode an image: ") + SDL_GetError());
    }
    stream->type = SDL_RWOPS_UNKNOWN;
    stream->hidden.unknown.data1 = &sink;
    stream->size = [](SDL_RWops* self) -> Sint64 { return static_cast<Sint64>(SinkOf(self).Bytes->size()); };
    stream->seek = [](SDL_RWops* self, Sint64 offset, int whence) -> Sint64
    {
        SByteSink& out = SinkOf(self);
        const Sint64 base = whence == RW_SEEK_SET   ? 0
                            : whence == RW_SEEK_CUR ? static_cast<Sint64>(out.Position)
                                                    : static_cast<Sint64>(out.Bytes->size());
        // A target before the start is refused and the position stays. In a buffer of 100 bytes,
        // -4 from the end gives 96.
        if (base + offset < 0)
        {
            return -1;
        }
        out.Position = static_cast<std::size_t>(base + offset);
        return static_cast<Sint64>(out.Position);
    };
    stream->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    stream->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t
    {
        SByteSink& out = SinkOf(self);
        const std::size_t length = size * count;
        // Writing inside the buffer overwrites, and it grows just by what is lacking: 4 bytes at
        // position 8 of 10 make it 12.
        if (out.Bytes->size() < out.Position + length)
        {
            out.Bytes->resize(out.Position + length);
        }
        std::memcpy(out.Bytes->data() + out.Position, data, length);
        out.Position += length;
        // SDL expects the number of objects written, not bytes.
        return count;
    };
    stream->close = [](SDL_RWops* self) -> int
    {
        SDL_FreeRW(self);
        return 0;
    };
    return stream;
}

} // namespace

std::vector<std::uint8_t> CImage::EncodePng() const
{
    if (IsEmpty())
    {
        throw CRenderError("cannot encode an empty image");
    }
    // The surface borrows the pixels instead of copying them. SDL wants a mutable pointer, hence
    // the cast, and freeing the surface leaves the pixels alone.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<u8vec4*>(_pixels.data()), _width, _height, 32, _width * 4, SDL_PIXELFORMAT_ABGR8888);
    if (!surface)
    {
        throw CRenderError(std::string("cannot encode an image: ") + SDL_GetError());
    }
    std::vector<std::uint8_t> bytes;
    SByteSink sink{&bytes};
    // The 1 closes the stream, which frees it but leaves the collected bytes in place.
    const int result = IMG_SavePNG_RW(surface, OpenByteSink(sink), 1);
    SDL_FreeSurface(surface);
    if (result != 0)
    {
        throw CRenderError(std::string("cannot encode an image: ") + IMG_GetError());
    }
    return bytes;
}

std::size_t CImage::Index(int x, int y) const
{
    if (x < 0 || y < 0 || x >= _width || y >= _height)
    {
        throw std::out_of_range("pixel " + std::to_string(x) + "," + std::to_string(y) + " is outside the image");
    }
    // Rows follow one another without padding: in an image 4 wide, pixel (1, 2) is at 9.
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x);
}

u8vec4 CImage::At(int x, int y) const
{
    return _pixels[Index(x, y)];
}

void CImage::Set(int x, int y, u8vec4 color)
{
    _pixels[Index(x, y)] = color;
}

void CImage::FlipRows()
{
    // The two ends meet in the middle, so an odd middle row stays put: of 5 rows, 0 swaps with 4
    // and 1 with 3. An empty image skips the loop.
    for (int top = 0, bottom = _height - 1; top < bottom; ++top, --bottom)
    {
        std::swap_ranges(_pixels.begin() + top * _width, _pixels.begin() + (top + 1) * _width, _pixels.begin() + bottom * _width);
    }
}

} // namespace Platform
