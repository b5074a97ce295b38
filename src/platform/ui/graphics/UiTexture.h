#pragma once

#include "platform/render/resources/Texture.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace Platform
{

/// A texture the UI draws from: its pixels live here (row 0 is the top of the image) and the renderer uploads what
/// changed before drawing. Rgba8 holds straight-alpha colour; Alpha8 holds glyph coverage, drawn as white. It may also stand for a texture
/// that the 3D renderer made (a rendered view).
class CUiTexture final
{
public:
    CUiTexture(int width, int height, ETextureFormat format);
    /// A texture that lives on the GPU only, made elsewhere; the UI never writes or frees it. A picture rendered
    /// into a target has its bottom row first: say so, and sprites of it stand the right way up.
    static std::shared_ptr<CUiTexture> External(std::uint32_t glTexture, int width, int height, bool bottomRowFirst = false);
    /// An Rgba8 texture of a PNG or JPEG file that is read only when its pixels are first asked for (an atlas page
    /// nobody draws costs no memory), and whose pixels may be let go again once they are on the GPU.
    static std::shared_ptr<CUiTexture> FromFile(std::filesystem::path file);
    /// An Rgba8 texture of that size, white everywhere: what plain coloured images draw from. The renderer draws it
    /// without sampling it at all, which in a software renderer is most of a UI pixel's cost; a write makes it an
    /// ordinary texture.
    static std::shared_ptr<CUiTexture> PlainWhite(int size);
    /// A texture of the other's size, format and pixels, to be written and uploaded on its own. The two share one
    /// block of pixels until either is written, which then takes a copy for itself: many atlases started alike (each
    /// screen test's UI) copy only the pages they write to. The other must hold its pixels: neither external nor a file's.
    static std::shared_ptr<CUiTexture> CopyOf(const CUiTexture& other);
    ~CUiTexture();
    CUiTexture(const CUiTexture&) = delete;
    CUiTexture& operator=(const CUiTexture&) = delete;

    int Width() const { return _width; }
    int Height() const { return _height; }
    ETextureFormat Format() const { return _format; }
    int BytesPerPixel() const { return _format == ETextureFormat::Rgba8 ? 4 : 1; }
    bool IsExternal() const { return _external; }
    bool IsBottomRowFirst() const { return _bottomRowFirst; }
    bool IsPlainWhite() const { return _plainWhite; }

    /// Reads a file texture's pixels first if they are not in memory.
    std::span<const std::uint8_t> Pixels() const;
    /// Whether the pixels are still those of the file, so they can be read again at any time.
    bool IsFromFile() const { return !_file.empty(); }
    /// Decodes the file of a texture that is still the file's, without keeping the pixels here.
    CImage ReadFile() const;
    /// Lets go of the pixels of a texture read from a file, which can be read again; other textures keep theirs.
    void ReleasePixels();
    bool HoldsPixels() const { return _pixels && !_pixels->empty(); }
    /// Copies a block of pixels in (rows of width * bytes per pixel, top row first) and marks it for upload.
    void Write(int x, int y, int width, int height, std::span<const std::uint8_t> pixels);
    /// Bumped on every write.
    std::uint64_t Version() const { return _version; }

    /// The renderer's side: the GPU texture and the rows changed since the last upload.
    struct SGpuState
    {
        std::uint32_t Name = 0;
        std::uint64_t UploadedVersion = 0;
        int DirtyTop = 0;
        int DirtyBottom = 0;
        /// When the renderer last drew it, in seconds of the unscaled clock.
        double LastDrawn = 0;
    };
    SGpuState& Gpu() { return _gpu; }
    /// Where freed GPU textures go: the renderer deletes them on the main thread while it lives.
    static void SetReleaseHook(std::function<void(std::uint32_t)> hook);

private:
    int _width;
    int _height;
    ETextureFormat _format;
    bool _external = false;
    bool _bottomRowFirst = false;
    bool _plainWhite = false;
    /// Where the pixels can be read again, while they are still the file's.
    std::filesystem::path _file;
    /// Shared with the copies made of it until one side writes (CopyOf); null while a file's pixels are not in memory.
    mutable std::shared_ptr<std::vector<std::uint8_t>> _pixels;
    std::uint64_t _version = 1;
    SGpuState _gpu;
};

} // namespace Platform
