/*
 * Shapes rich text once and then lays it out at any size. Shape cuts the characters into runs of
 * one face and keeps the glyphs in em units, with tables from character to first glyph; Layout and
 * Measure work on the text of the last Shape and change nothing in it. LayoutAt does the work for
 * both: it turns em advances into widths, breaks lines, measures them and places glyphs in a space
 * where y grows upwards. Layout calls it repeatedly when it searches for the best size, and
 * Measure reads the extent alone.
 */
#include "platform/ui/text/TextLayout.h"

#include "platform/ui/text/FontFace.h"

namespace Platform
{

namespace
{

// The no-break space U+00A0 is left out, so it offers no place to break a line.
bool IsBreakingSpace(char32_t c)
{
    return c == U' ' || c == U'\t' || c == U'\u3000' || c == U'\u200B';
}

bool IsCjk(char32_t c)
{
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
           (c >= 0x20000 && c <= 0x2FFFF);
}

/// Closing punctuation that must not start a line.
bool IsNoBreakBefore(char32_t c)
{
    static constexpr std::u32string_view closing = U"、。，．！？）」』】〕〉》〙〗〟｝］・ー：；!?),.:;…";
    return closing.find(c) != std::u32string_view::npos;
}

/// Opening punctuation that must not end a line.
bool IsNoBreakAfter(char32_t c)
{
    static constexpr std::u32string_view opening = U"（「『【〔〈《〘〖〝｛［(";
    return opening.find(c) != std::u32string_view::npos;
}

/// Characters that belong with what comes before them: spaces, combining marks, joiners and variation selectors.
bool StaysWithRun(char32_t c)
{
    return IsBreakingSpace(c) || c == U'\u00A0' || (c >= 0x0300 && c <= 0x036F) || (c >= 0x0900 && c <= 0x0903) ||
           (c >= 0x093A && c <= 0x094F) || (c >= 0x0951 && c <= 0x0957) || (c >= 0x0962 && c <= 0x0963) || (c >= 0x1AB0 && c <= 0x1AFF) ||
           (c >= 0x1DC0 && c <= 0x1DFF) || (c >= 0x200C && c <= 0x200D) || (c >= 0x20D0 && c <= 0x20FF) || (c >= 0xFE00 && c <= 0xFE0F) ||
           (c >= 0xFE20 && c <= 0xFE2F);
}

bool IsHyphen(char32_t c)
{
    return c == U'-' || (c >= 0x2010 && c <= 0x2014);
}

} // namespace

void CTextLayout::Shape(SRichText text, const std::vector<CFontFace*>& chain, const CSpriteAspect& spriteAspect)
{
    _rich = std::move(text);
    _glyphs.clear();
    const std::u32string& chars = _rich.Text;
    std::size_t count = chars.size();
    // Stays -1 for a character that begins no glyph cluster, such as the second letter of a
    // ligature or a line break.
    _firstGlyph.assign(count, -1);
    _clusterStart.assign(count, false);
    _spriteAspects.clear();
    for (const auto& name : _rich.Sprites)
    {
        float aspect = spriteAspect ? spriteAspect(name) : 1.0f;
        _spriteAspects.push_back(aspect > 0 ? aspect : 1.0f);
    }
    if (!chain.empty())
    {
        const CFontFace& primary = *chain.front();
        _emAscender = primary.Ascender() / primary.UnitsPerEm();
        _emDescender = primary.Descender() / primary.UnitsPerEm();
        _emGap = primary.LineGap() / primary.UnitsPerEm();
    }
    auto faceFor = [&](char32_t c, const CFontFace* current) -> const CFontFace*
    {
        if (chain.empty())
        {
            return nullptr;
        }
        // Marks and spaces stay with the run they are in, so a base and its accents shape together; every other
        // character takes the first face that has it, so Latin after Cyrillic goes back to the text's own font.
        if (current && StaysWithRun(c) && current->HasCharacter(c))
        {
            return current;
        }
        for (const auto* face : chain)
        {
            if (face->HasCharacter(c))
            {
                return face;
            }
        }
        // No face has the character: the current run, or else the first face, takes it and shows
        // its own missing-glyph shape.
        return current ? current : chain.front();
    };
    std::size_t runStart = 0;
    const CFontFace* runFace = nullptr;
    auto flush = [&](std::size_t end)
    {
        if (runFace && end > runStart)
        {
            for (const auto& shaped : runFace->Shape(chars, runStart, end))
            {
                // Dividing by the units per em makes faces of different units comparable: an
                // advance of 500 in a 1000-unit font is stored as 0.5.
                _glyphs.push_back({runFace, shaped.Glyph, static_cast<int>(shaped.Cluster), shaped.Advance / runFace->UnitsPerEm(),
                                   shaped.Offset / runFace->UnitsPerEm()});
            }
        }
        runStart = end;
    };
    for (std::size_t i = 0; i < count; ++i)
    {
        char32_t c = chars[i];
        if (c == U'\n' || c == U'\r' || c == InlineSpriteCharacter)
        {
            flush(i);
            runStart = i + 1;
            runFace = nullptr;
            _clusterStart[i] = true;
            // The icon character can also occur in plain text, where its style has no sprite; it
            // then gets no glyph.
            if (c == InlineSpriteCharacter && _rich.Styles[i].Sprite >= 0)
            {
                _firstGlyph[i] = static_cast<int>(_glyphs.size());
                // A null face marks an icon; LayoutAt works out its advance from the aspect and
                // the character's size.
                _glyphs.push_back({nullptr, 0, static_cast<int>(i), 0, vec2(0)});
            }
            continue;
        }
        const CFontFace* face = faceFor(c, runFace);
        if (face != runFace)
        {
            // The old run must be shaped before runFace changes, because flush shapes with
            // runFace.
            flush(i);
            runFace = face;
        }
    }
    flush(count);
    for (std::size_t g = 0; g < _glyphs.size(); ++g)
    {
        auto cluster = static_cast<std::size_t>(_glyphs[g].Cluster);
        if (cluster < count && _firstGlyph[cluster] < 0)
        {
            _firstGlyph[cluster] = static_cast<int>(g);
        }
        if (cluster < count)
        {
            _clusterStart[cluster] = true;
        }
    }
}

float CTextLayout::CharacterSize(int character, float size) const
{
    const auto& style = _rich.Styles[static_cast<std::size_t>(character)];
    // A fixed size beats a relative one and ignores the size being tried; at 20, a 150% tag gives
    // 30.
    if (style.Size > 0)
    {
        return style.Size;
    }
    if (style.RelativeSize > 0)
    {
        return size * style.RelativeSize;
    }
    return size;
}

STextLayoutResult CTextLayout::Layout(const SRect& box, const STextSettings& settings) const
{
    if (!settings.AutoSize)
    {
        return LayoutAt(box, settings, settings.Size, true);
    }
    // The largest whole size that fits; the smallest one when none does.
    int low = static_cast<int>(std::floor(std::min(settings.MinSize, settings.MaxSize)));
    int high = static_cast<int>(std::floor(std::max(settings.MinSize, settings.MaxSize)));
    // Kept when no size fits. From 10 to 40 the search tries 25, then 33 if that fits or 17 if
    // not; it relies on smaller sizes fitting whenever a larger one does.
    int best = low;
    while (low <= high)
    {
        int middle = (low + high) / 2;
        if (!LayoutAt(box, settings, static_cast<float>(middle), false).Clipped)
        {
            best = middle;
            low = middle + 1;
        }
        else
        {
            high = middle - 1;
        }
    }
    return LayoutAt(box, settings, static_cast<float>(best), true);
}

vec2 CTextLayout::Measure(float size, float wrapWidth, const STextSettings& settings) const
{
    STextSettings measured = settings;
    measured.AutoSize = false;
    // Without a width there is nothing to wrap at. The box has no height, so Clipped has no
    // meaning here and the extent alone is returned.
    measured.Wrap = wrapWidth > 0 && settings.Wrap;
    SRect box{vec2(0), vec2(wrapWidth > 0 ? wrapWidth : 0, 0)};
    return LayoutAt(box, measured, size, false).Extent;
}

// Works in four steps, each using the ones before: advances, line ranges, line metrics with the
// clipping test, glyph places. With fillGlyphs false it stops after the third, which is enough for
// a size trial or a measurement.
STextLayoutResult CTextLayout::LayoutAt(const SRect& box, const STextSettings& settings, float size, bool fillGlyphs) const
{
    STextLayoutResult result;
    result.Size = size;
    const std::u32string& chars = _rich.Text;
    int count = static_cast<int>(chars.size());

    // Each character's size and advance; characters inside a cluster advance nothing of their own.
    std::vector<float> sizes(static_cast<std::size_t>(count));
    std::vector<float> advances(static_cast<std::size_t>(count), 0.0f);
    for (int c = 0; c < count; ++c)
    {
        sizes[static_cast<std::size_t>(c)] = CharacterSize(c, size);
    }
    for (const auto& glyph : _glyphs)
    {
        auto c = static_cast<std::size_t>(glyph.Cluster);
        if (!glyph.Face)
        {
            int sprite = _rich.Styles[c].Sprite;
            // An icon is as tall as the font's ascender and descender together: with 0.9 and 0.25
            // em at size 20 that is 23, and an aspect of 2 makes it 46 wide.
            float height = (_emAscender + _emDescender) * sizes[c];
            advances[c] += height * _spriteAspects[static_cast<std::size_t>(sprite)];
        }
        else
        {
            advances[c] += glyph.EmAdvance * sizes[c];
        }
    }
    for (int c = 0; c < count; ++c)
    {
        auto index = static_cast<std::size_t>(c);
        // Replaces the summed advance, so this must follow the loop above. Only cluster starts get
        // a cell, which makes a ligature one cell wide in total.
        if (_rich.Styles[index].MonoSpace > 0 && _clusterStart[index] && chars[index] != U'\n')
        {
            advances[index] = _rich.Styles[index].MonoSpace;
        }
    }

    // Lines: greedy, breaking at the last opportunity before the width runs out.
    bool wrap = settings.Wrap && box.Size.x > 0;
    float maxWidth = box.Size.x;
    // Characters from Begin up to but not including End; with Newline set, the character at End is
    // the line feed that closed the line.
    struct SRange
    {
        int Begin;
        int End;
        bool Newline;
    };
    std::vector<SRange> ranges;
    auto canBreakAfter = [&](int c)
    {
        char32_t ch = chars[static_cast<std::size_t>(c)];
        if (c + 1 >= count)
        {
            return false;
        }
        if (!_clusterStart[static_cast<std::size_t>(c + 1)])
        {
            return false;
        }
        char32_t next = chars[static_cast<std::size_t>(c + 1)];
        if (IsBreakingSpace(ch))
        {
            // In a row of spaces the break comes after the last, so the whole row hangs at the
            // line's end.
            return !IsBreakingSpace(next);
        }
        if (IsHyphen(ch))
        {
            return !IsBreakingSpace(next);
        }
        if ((IsCjk(ch) || IsCjk(next)) && !IsNoBreakBefore(next) && !IsNoBreakAfter(ch))
        {
            return true;
        }
        return false;
    };
    int start = 0;
    float x = 0;
    int lastBreak = -1;
    for (int c = 0; c < count; ++c)
    {
        char32_t ch = chars[static_cast<std::size_t>(c)];
        if (ch == U'\n')
        {
            ranges.push_back({start, c, true});
            start = c + 1;
            x = 0;
            lastBreak = -1;
            continue;
        }
        float advance = advances[static_cast<std::size_t>(c)];
        // Spaces may run past the edge, and c > start leaves at least one character on a line, so
        // a very narrow box makes no empty lines. The 0.01 absorbs rounding when the width equals
        // the text's own.
        if (wrap && c > start && !IsBreakingSpace(ch) && _clusterStart[static_cast<std::size_t>(c)] && x + advance > maxWidth + 0.01f)
        {
            // With no break in the line, the word is cut at c. For "one two" with advances of 10
            // in a width of 60, the last o needs 70: the break after the space gives characters 0
            // to 3, and the next line starts at 4 with x = 20 for the two letters carried over.
            int breakAt = lastBreak >= start ? lastBreak + 1 : c;
            ranges.push_back({start, breakAt, false});
            start = breakAt;
            x = 0;
            for (int k = start; k < c; ++k)
            {
                x += advances[static_cast<std::size_t>(k)];
            }
            lastBreak = -1;
            for (int k = start; k < c; ++k)
            {
                if (canBreakAfter(k))
                {
                    lastBreak = k;
                }
            }
        }
        x += advance;
        if (canBreakAfter(c))
        {
            lastBreak = c;
        }
    }
    // The last line is added even when empty, so empty text has one line and text ending in a line
    // feed has an empty one after it.
    ranges.push_back({start, count, false});

    // Line metrics, then the block's place in the box.
    result.Lines.reserve(ranges.size());
    float totalHeight = 0;
    float widest = 0;
    for (const auto& range : ranges)
    {
        STextLine line;
        line.FirstCharacter = range.Begin;
        line.CharacterCount = range.End - range.Begin + (range.Newline ? 1 : 0);
        float largest = 0;
        float width = 0;
        float trailing = 0;
        for (int c = range.Begin; c < range.End; ++c)
        {
            auto index = static_cast<std::size_t>(c);
            largest = std::max(largest, sizes[index]);
            width += advances[index];
            // Adds up the spaces since the last other character, so that spaces at the end do not
            // push centred or right-aligned text aside.
            trailing = IsBreakingSpace(chars[index]) ? trailing + advances[index] : 0;
            if (!IsBreakingSpace(chars[index]) && (c == range.Begin || IsBreakingSpace(chars[index - 1])))
            {
                ++line.WordCount;
            }
        }
        if (largest <= 0)
        {
            // An empty line takes the base size, so it still has height.
            largest = size;
        }
        line.Width = width - trailing;
        line.Ascender = _emAscender * largest;
        line.Descender = _emDescender * largest;
        line.Height = (_emAscender + _emDescender + _emGap) * largest * settings.LineSpacing;
        totalHeight += line.Height;
        widest = std::max(widest, line.Width);
        result.Lines.push_back(line);
    }
    result.Extent = vec2(widest, totalHeight);
    vec2 align = AlignmentFractions(settings.Alignment);
    // A fraction of 0 starts at the top and 1 ends at the bottom; at 0.5, text 40 high in a box of
    // 100 starts 30 below the top, and text 140 high starts 20 above it.
    float top = box.Max().y - (box.Size.y - totalHeight) * align.y;
    float y = top;
    for (auto& line : result.Lines)
    {
        line.Baseline = y - line.Ascender;
        line.Left = box.Min.x + (box.Size.x - line.Width) * align.x;
        y -= line.Height;
    }
    constexpr float Tolerance = 0.5f;
    result.Clipped = totalHeight > box.Size.y + Tolerance || (box.Size.x > 0 && widest > box.Size.x + Tolerance);
    if (!fillGlyphs)
    {
        return result;
    }

    // Characters and glyphs on their lines.
    result.Characters.resize(static_cast<std::size_t>(count));
    for (std::size_t l = 0; l < result.Lines.size(); ++l)
    {
        auto& line = result.Lines[l];
        const auto& range = ranges[l];
        float pen = line.Left;
        line.FirstGlyph = static_cast<int>(result.Glyphs.size());
        // The line feed gets a place too, at the line's end with no advance, so each character has
        // an entry.
        for (int c = range.Begin; c < range.End + (range.Newline ? 1 : 0); ++c)
        {
            auto index = static_cast<std::size_t>(c);
            result.Characters[index] = {vec2(pen, line.Baseline), c < range.End ? advances[index] : 0.0f, static_cast<int>(l)};
            if (c >= range.End || _firstGlyph[index] < 0)
            {
                pen += c < range.End ? advances[index] : 0.0f;
                continue;
            }
            // The cluster's glyphs, one after another from the character's place; a monospaced one is centred.
            float natural = 0;
            for (std::size_t g = static_cast<std::size_t>(_firstGlyph[index]); g < _glyphs.size() && _glyphs[g].Cluster == c; ++g)
            {
                natural += _glyphs[g].Face ? _glyphs[g].EmAdvance * sizes[index] : advances[index];
            }
            // In a cell of 20, glyphs 12 wide start 4 in.
            float glyphPen = pen + (_rich.Styles[index].MonoSpace > 0 ? (advances[index] - natural) * 0.5f : 0.0f);
            for (std::size_t g = static_cast<std::size_t>(_firstGlyph[index]); g < _glyphs.size() && _glyphs[g].Cluster == c; ++g)
            {
                const auto& source = _glyphs[g];
                const auto& style = _rich.Styles[index];
                STextGlyph glyph;
                glyph.Face = source.Face;
                glyph.Glyph = source.Glyph;
                glyph.Character = c;
                glyph.Line = static_cast<int>(l);
                glyph.Size = sizes[index];
                glyph.Color = style.Color;
                glyph.Link = style.Link;
                glyph.Sprite = source.Face ? -1 : style.Sprite;
                if (source.Face)
                {
                    // The offset moves this glyph alone and not the pen, which is how an accent
                    // can sit over its base.
                    glyph.Pen = vec2(glyphPen, line.Baseline) + source.EmOffset * sizes[index];
                    glyphPen += source.EmAdvance * sizes[index];
                }
                else
                {
                    float height = (_emAscender + _emDescender) * sizes[index];
                    glyph.Pen = vec2(glyphPen, line.Baseline - _emDescender * sizes[index]);
                    glyph.SpriteSize = vec2(advances[index], height);
                    glyphPen += advances[index];
                }
                // Hides whole glyphs instead of cutting them. Vertically the whole line is judged,
                // and on the right the whole cluster's advance; hidden glyphs stay in the list and
                // in GlyphCount.
                if (settings.Overflow == ETextOverflow::Truncate)
                {
                    bool outsideVertically =
                        line.Baseline - line.Descender < box.Min.y - Tolerance || line.Baseline + line.Ascender > box.Max().y + Tolerance;
                    bool outsideHorizontally =
                        box.Size.x > 0 && (glyph.Pen.x < box.Min.x - Tolerance || pen + advances[index] > box.Max().x + Tolerance);
                    glyph.Visible = !outsideVertically && !outsideHorizontally;
                }
                result.Glyphs.push_back(glyph);
            }
            pen += advances[index];
        }
        line.GlyphCount = static_cast<int>(result.Glyphs.size()) - line.FirstGlyph;
    }
    return result;
}

} // namespace Platform
