#pragma once

#include "platform/math/Math.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Platform
{

/// One glyph as shaping placed it, in font units.
struct SShapedGlyph
{
    std::uint32_t Glyph = 0;
    /// The index, in the text that was shaped, of the first character this glyph draws.
    std::uint32_t Cluster = 0;
    float Advance = 0;
    vec2 Offset{0};
};

/// A glyph drawn at a pixel size: coverage bytes, top row first, and where they sit from the pen.
struct SGlyphBitmap
{
    int Width = 0;
    int Height = 0;
    /// From the pen to the bitmap's left edge, and from the baseline up to its top edge, in pixels.
    int Left = 0;
    int Top = 0;
    std::vector<std::uint8_t> Coverage;
};

/// One face of a font file: it tells which characters it has, shapes runs of text (ligatures, kerning, the joining
/// and reordering of scripts such as Devanagari) and draws glyphs at any pixel size.
class CFontFace final
{
public:
    /// Throws std::runtime_error when the file cannot be read as a font.
    CFontFace(std::string name, const std::string& path, int faceIndex = 0);
    ~CFontFace();
    CFontFace(const CFontFace&) = delete;
    CFontFace& operator=(const CFontFace&) = delete;

    const std::string& Name() const { return _name; }
    float UnitsPerEm() const { return _unitsPerEm; }
    /// Above the baseline (positive), below it (positive), and the gap between lines, in font units.
    float Ascender() const { return _ascender; }
    float Descender() const { return _descender; }
    float LineGap() const { return _lineGap; }

    bool HasCharacter(char32_t character) const;
    /// Shapes text[begin, end) with the rest of the text as context; clusters index into text.
    std::vector<SShapedGlyph> Shape(std::span<const char32_t> text, std::size_t begin, std::size_t end) const;
    SGlyphBitmap Rasterize(std::uint32_t glyph, float pixelSize) const;

private:
    struct SImpl;
    std::string _name;
    std::unique_ptr<SImpl> _impl;
    float _unitsPerEm = 1000;
    float _ascender = 800;
    float _descender = 200;
    float _lineGap = 0;
};

} // namespace Platform
