#pragma once

#include "platform/core/text/EnumNames.h"
#include "platform/ui/Color.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/text/RichText.h"

#include <functional>
#include <vector>

namespace Platform
{

class CFontFace;

/// What happens to text that does not fit.
enum class ETextOverflow
{
    /// Drawn past the rectangle (and reported as clipped).
    Overflow,
    /// Lines and glyphs outside the rectangle are hidden.
    Truncate,
};
ENUM_NAMES(ETextOverflow, Overflow, Truncate)

struct STextSettings
{
    float Size = 36;
    /// Best fit: the largest size between MinSize and MaxSize that fits the rectangle.
    bool AutoSize = false;
    float MinSize = 18;
    float MaxSize = 72;
    EAlignment Alignment = EAlignment::TopLeft;
    bool Wrap = true;
    ETextOverflow Overflow = ETextOverflow::Overflow;
    /// A multiple of the font's own line height.
    float LineSpacing = 1;
};

/// One glyph of a laid-out text, for drawing and for effects.
struct STextGlyph
{
    /// Null for an inline icon.
    const CFontFace* Face = nullptr;
    std::uint32_t Glyph = 0;
    /// Index into the shown characters (markup removed).
    int Character = 0;
    int Line = 0;
    /// The pen on the baseline, in the text's pivot-relative units.
    vec2 Pen{0};
    /// The em size it is drawn at, in canvas units.
    float Size = 0;
    std::optional<SColor> Color;
    int Link = -1;
    int Sprite = -1;
    /// Inline icons: their box from the pen.
    vec2 SpriteSize{0};
    bool Visible = true;
    /// The first of its four vertices in the text's mesh, or -1 when it draws nothing.
    int Vertex = -1;
};

/// Where a shown character stands: its left edge on the baseline.
struct STextCharacter
{
    vec2 Position{0};
    float Advance = 0;
    int Line = 0;
};

struct STextLine
{
    int FirstCharacter = 0;
    /// Characters of the line, trailing spaces and its line break included.
    int CharacterCount = 0;
    int FirstGlyph = 0;
    int GlyphCount = 0;
    int WordCount = 0;
    /// Without trailing spaces.
    float Width = 0;
    float Height = 0;
    float Left = 0;
    float Baseline = 0;
    float Ascender = 0;
    float Descender = 0;
};

struct STextLayoutResult
{
    std::vector<STextGlyph> Glyphs;
    std::vector<STextCharacter> Characters;
    std::vector<STextLine> Lines;
    /// The size used (best fit picks it).
    float Size = 0;
    /// The text block's width and height.
    vec2 Extent{0};
    /// The text does not fit its rectangle, even at the smallest best-fit size.
    bool Clipped = false;
};

/// Shapes a text once (with font fallback per character) and lays it out at any size and width: line breaking
/// at spaces, hyphens and between CJK characters, alignment, line spacing and best fit.
class CTextLayout final
{
public:
    /// The icon size for inline sprites, as a width to height ratio.
    using CSpriteAspect = std::function<float(const std::string& name)>;

    void Shape(SRichText text, const std::vector<CFontFace*>& chain, const CSpriteAspect& spriteAspect = {});
    const SRichText& Rich() const { return _rich; }

    /// Lays out into a box (pivot-relative units); a box of no width does not wrap.
    STextLayoutResult Layout(const SRect& box, const STextSettings& settings) const;
    /// The text block's size at a size, wrapped to a width when it is above zero.
    vec2 Measure(float size, float wrapWidth, const STextSettings& settings) const;

private:
    struct SGlyph
    {
        const CFontFace* Face;
        std::uint32_t Glyph;
        int Cluster;
        float EmAdvance;
        vec2 EmOffset;
    };
    STextLayoutResult LayoutAt(const SRect& box, const STextSettings& settings, float size, bool fillGlyphs) const;
    float CharacterSize(int character, float size) const;

    SRichText _rich;
    std::vector<SGlyph> _glyphs;
    /// For each character, the first of its glyphs (or -1) and whether a cluster starts there.
    std::vector<int> _firstGlyph;
    std::vector<bool> _clusterStart;
    std::vector<float> _spriteAspects;
    float _emAscender = 0.93f;
    float _emDescender = 0.24f;
    float _emGap = 0;
};

} // namespace Platform
