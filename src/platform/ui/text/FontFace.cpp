/*
 * Opens one font file twice, with FreeType for metrics, character lookup and bitmaps and with
 * HarfBuzz for shaping. The constructor sets both up from the same path and face index, so the
 * glyph numbers that Shape returns can be passed to Rasterize. The handles live in SImpl, where
 * the const methods reuse one shaping buffer and the size last set on the face, so calls on one
 * object must not overlap.
 */
#include "platform/ui/text/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <harfbuzz/hb.h>

#include <stdexcept>

namespace Platform
{

namespace
{

/// FreeType's library, made on first use and kept for the process (faces are main-thread only).
FT_Library FreeType()
{
    // If the start fails, the exception leaves the static unset and the next call tries again.
    static FT_Library library = []
    {
        FT_Library made = nullptr;
        if (FT_Init_FreeType(&made) != 0)
        {
            throw std::runtime_error("FreeType cannot start");
        }
        return made;
    }();
    return library;
}

} // namespace

struct CFontFace::SImpl
{
    FT_Face Face = nullptr;
    hb_blob_t* Blob = nullptr;
    hb_face_t* HbFace = nullptr;
    hb_font_t* HbFont = nullptr;
    hb_buffer_t* Buffer = nullptr;
    // The size last set on Face, in pixels; 0 means none was set yet.
    float RasterSize = 0;
};

CFontFace::CFontFace(std::string name, const std::string& path, int faceIndex) : _name(std::move(name)), _impl(std::make_unique<SImpl>())
{
    if (FT_New_Face(FreeType(), path.c_str(), faceIndex, &_impl->Face) != 0)
    {
        throw std::runtime_error("cannot read the font " + path);
    }
    // HasCharacter looks up code points through this map.
    FT_Select_Charmap(_impl->Face, FT_ENCODING_UNICODE);
    _impl->Blob = hb_blob_create_from_file(path.c_str());
    _impl->HbFace = hb_face_create(_impl->Blob, static_cast<unsigned>(faceIndex));
    _impl->HbFont = hb_font_create(_impl->HbFace);
    int upem = static_cast<int>(hb_face_get_upem(_impl->HbFace));
    // Shaping in font units: layouts scale the result to any size, so best fit needs no shaping per size.
    hb_font_set_scale(_impl->HbFont, upem, upem);
    _impl->Buffer = hb_buffer_create();
    _unitsPerEm = static_cast<float>(_impl->Face->units_per_EM > 0 ? _impl->Face->units_per_EM : upem);
    _ascender = static_cast<float>(_impl->Face->ascender);
    // FreeType gives the depth below the baseline as a negative number: with height 1200, ascender
    // 900 and descender -250 this stores 250, and then a gap of 50.
    _descender = static_cast<float>(-_impl->Face->descender);
    _lineGap = std::max(0.0f, static_cast<float>(_impl->Face->height) - _ascender - _descender);
}

CFontFace::~CFontFace()
{
    hb_buffer_destroy(_impl->Buffer);
    hb_font_destroy(_impl->HbFont);
    hb_face_destroy(_impl->HbFace);
    hb_blob_destroy(_impl->Blob);
    FT_Done_Face(_impl->Face);
}

bool CFontFace::HasCharacter(char32_t character) const
{
    return FT_Get_Char_Index(_impl->Face, character) != 0;
}

std::vector<SShapedGlyph> CFontFace::Shape(std::span<const char32_t> text, std::size_t begin, std::size_t end) const
{
    hb_buffer_t* buffer = _impl->Buffer;
    // Clearing also drops the script guessed for the previous run, so the guess below works from
    // this run's characters.
    hb_buffer_clear_contents(buffer);
    static_assert(sizeof(char32_t) == sizeof(std::uint32_t));
    hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(text.data()), static_cast<int>(text.size()),
                        static_cast<unsigned>(begin), static_cast<int>(end - begin));
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    // Guessing fills in just what is unset: the direction stays left to right while script and
    // language are worked out.
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(_impl->HbFont, buffer, nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
    std::vector<SShapedGlyph> glyphs;
    glyphs.reserve(count);
    for (unsigned i = 0; i < count; ++i)
    {
        SShapedGlyph glyph;
        glyph.Glyph = infos[i].codepoint;
        glyph.Cluster = infos[i].cluster;
        glyph.Advance = static_cast<float>(positions[i].x_advance);
        glyph.Offset = vec2(static_cast<float>(positions[i].x_offset), static_cast<float>(positions[i].y_offset));
        glyphs.push_back(glyph);
    }
    return glyphs;
}

SGlyphBitmap CFontFace::Rasterize(std::uint32_t glyph, float pixelSize) const
{
    FT_Face face = _impl->Face;
    if (pixelSize != _impl->RasterSize)
    {
        // The size is in 64ths of a point, and 72 dpi makes a point one pixel: 12.25 becomes 784.
        FT_Set_Char_Size(face, 0, static_cast<FT_F26Dot6>(pixelSize * 64.0f + 0.5f), 72, 72);
        _impl->RasterSize = pixelSize;
    }
    SGlyphBitmap bitmap;
    // Light hinting snaps outlines only vertically: crisp stems without changing the advances that shaping gave.
    if (FT_Load_Glyph(face, glyph, FT_LOAD_TARGET_LIGHT) != 0 || FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0)
    {
        // Callers see a failure as a bitmap of zero width and height; CGlyphAtlas::Get keeps it
        // without a texture.
        return bitmap;
    }
    const FT_Bitmap& source = face->glyph->bitmap;
    bitmap.Width = static_cast<int>(source.width);
    bitmap.Height = static_cast<int>(source.rows);
    bitmap.Left = face->glyph->bitmap_left;
    bitmap.Top = face->glyph->bitmap_top;
    bitmap.Coverage.resize(static_cast<std::size_t>(bitmap.Width) * static_cast<std::size_t>(bitmap.Height));
    for (int row = 0; row < bitmap.Height; ++row)
    {
        // Source rows are pitch bytes apart, which can be more than the width; the copy packs them
        // to exactly Width bytes.
        const unsigned char* from = source.buffer + static_cast<std::ptrdiff_t>(row) * source.pitch;
        std::copy(from, from + bitmap.Width,
                  bitmap.Coverage.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(bitmap.Width));
    }
    return bitmap;
}

} // namespace Platform
