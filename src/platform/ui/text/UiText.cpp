/*
 * Draws a string on a canvas in three stages, each run on demand: parsing and shaping, layout into
 * the rectangle, and quads in a mesh. Setters store a value and mark the stages it affects as
 * stale; a query or a mesh build then brings them up to date, shaping before layout. Carets, links
 * and glyph overrides all index into the current layout, so they go through it first. Glyph
 * bitmaps are requested at the pixel size that follows from the canvas factor and the object's own
 * scale, which is checked late in each frame unless declared static.
 */
#include "platform/ui/text/UiText.h"

#include "platform/content/Template.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/graphics/Sprite.h"
#include "platform/ui/graphics/SpriteAtlas.h"
#include "platform/ui/text/FontLibrary.h"
#include "platform/ui/text/GlyphAtlas.h"

#include <algorithm>
#include <cmath>

namespace Platform
{

void CUiText::SetText(std::string text)
{
    if (text != _text)
    {
        _text = std::move(text);
        Changed(true);
    }
}

void CUiText::SetFont(std::string font)
{
    if (font != _font)
    {
        _font = std::move(font);
        Changed(true);
    }
}

// No reshape: the shaper holds advances and offsets per em, so a new size needs just a new layout,
// and per-glyph overrides keep their indices.
void CUiText::SetFontSize(float size)
{
    if (size != _fontSize)
    {
        _fontSize = size;
        Changed(false);
    }
}

void CUiText::SetAutoSize(bool autoSize, float minSize, float maxSize)
{
    _autoSize = autoSize;
    _fontSizeMin = minSize;
    _fontSizeMax = maxSize;
    Changed(false);
}

void CUiText::SetAlignment(EAlignment alignment)
{
    if (alignment != _alignment)
    {
        _alignment = alignment;
        Changed(false);
    }
}

void CUiText::SetWrap(bool wrap)
{
    _wrap = wrap;
    Changed(false);
}

void CUiText::SetOverflow(ETextOverflow overflow)
{
    _overflow = overflow;
    Changed(false);
}

void CUiText::SetLineSpacing(float spacing)
{
    _lineSpacing = spacing;
    Changed(false);
}

// Whether markup is read decides which characters are shown, so the text must be parsed and shaped
// again.
void CUiText::SetRichText(bool rich)
{
    if (rich != _richText)
    {
        _richText = rich;
        Changed(true);
    }
}

void CUiText::SetMargins(vec4 margins)
{
    _margins = margins;
    Changed(false);
}

// Reshaping can change the number and order of glyphs, so overrides, which are kept by glyph
// index, are dropped with it. Layout and mesh go stale in either case, and the layout system is
// told because the preferred size may differ.
void CUiText::Changed(bool reshape)
{
    if (reshape)
    {
        _shapeDirty = true;
        ClearGlyphOverrides();
    }
    _layoutDirty = true;
    SetVerticesDirty();
    SetLayoutDirty();
}

void CUiText::EnsureShaped() const
{
    if (!_shapeDirty)
    {
        return;
    }
    _shapeDirty = false;
    auto* system = CUiSystem::TryCurrent();
    if (!system)
    {
        _shaper.Shape(ParseRichText(_text, _richText), {});
        return;
    }
    // Width over height of the icon, so a 64 by 32 sprite gives 2. An unknown sprite or one of
    // zero height counts as square, which also avoids dividing by zero.
    auto aspect = [system](const std::string& name)
    {
        auto sprite = system->Sprites().Find(name);
        return sprite && sprite->Size().y > 0 ? sprite->Size().x / sprite->Size().y : 1.0f;
    };
    _shaper.Shape(ParseRichText(_text, _richText), system->Fonts().Chain(_font), aspect);
}

STextSettings CUiText::Settings() const
{
    STextSettings settings;
    settings.Size = _fontSize;
    settings.AutoSize = _autoSize;
    settings.MinSize = _fontSizeMin;
    settings.MaxSize = _fontSizeMax;
    settings.Alignment = _alignment;
    settings.Wrap = _wrap;
    settings.Overflow = _overflow;
    settings.LineSpacing = _lineSpacing;
    return settings;
}

// Min is the lower left corner, so the left and bottom margins move it while the size loses both
// sides. A width of 200 with margins of 10 left and 20 right leaves 170, starting 10 further in.
// Margins larger than the rectangle give a size of zero, never a negative one.
SRect CUiText::Box() const
{
    SRect rect = RectTransform().Rect();
    rect.Min += vec2(_margins.x, _margins.w);
    rect.Size -= vec2(_margins.x + _margins.z, _margins.y + _margins.w);
    rect.Size = glm::max(rect.Size, vec2(0));
    return rect;
}

const STextLayoutResult& CUiText::Layout()
{
    EnsureShaped();
    if (_layoutDirty)
    {
        _layoutDirty = false;
        _layout = _shaper.Layout(Box(), Settings());
        // Both arrays must match the glyph count, since the mesh build indexes them without a
        // check. Resizing keeps the overrides already set; added glyphs start with no colour and
        // not hidden.
        _colorOverrides.resize(_layout.Glyphs.size());
        _hidden.resize(_layout.Glyphs.size(), false);
    }
    return _layout;
}

const std::u32string& CUiText::ShownText()
{
    EnsureShaped();
    return _shaper.Rich().Text;
}

void CUiText::ForceMeshUpdate()
{
    SetVerticesDirty();
    Mesh();
}

void CUiText::SetGlyphColor(std::size_t glyph, const SColor& color)
{
    // Brings the arrays to the current glyph count before the index is tested; an index past the
    // end is ignored.
    Layout();
    if (glyph < _colorOverrides.size())
    {
        _colorOverrides[glyph] = color;
        SetVerticesDirty();
    }
}

void CUiText::SetGlyphVisible(std::size_t glyph, bool visible)
{
    Layout();
    // The array stores hidden, the opposite of the argument, so equal values mean that the state
    // really changes. Asking for what already holds leaves the mesh alone.
    if (glyph < _hidden.size() && _hidden[glyph] == visible)
    {
        _hidden[glyph] = !visible;
        SetVerticesDirty();
    }
}

void CUiText::ClearGlyphOverrides()
{
    _colorOverrides.assign(_colorOverrides.size(), std::nullopt);
    _hidden.assign(_hidden.size(), false);
}

std::optional<std::string> CUiText::LinkAt(vec2 localPoint)
{
    const auto& layout = Layout();
    const auto& rich = _shaper.Rich();
    for (std::size_t c = 0; c < layout.Characters.size(); ++c)
    {
        int link = rich.Styles[c].Link;
        if (link < 0)
        {
            continue;
        }
        const auto& character = layout.Characters[c];
        const auto& line = layout.Lines[static_cast<std::size_t>(character.Line)];
        // The box spans the full line height, from the descender below the baseline to the
        // ascender above it, so the gaps around small letters also hit the link.
        SRect box{{character.Position.x, line.Baseline - line.Descender}, {character.Advance, line.Ascender + line.Descender}};
        if (box.Contains(localPoint))
        {
            return rich.Links[static_cast<std::size_t>(link)];
        }
    }
    return std::nullopt;
}

// A negative index is treated like one past the end and gives the final caret stop. Without any
// lines, the origin and the set font size stand in.
std::pair<vec2, float> CUiText::CaretAt(int character)
{
    const auto& layout = Layout();
    if (layout.Lines.empty())
    {
        return {vec2(0), _fontSize};
    }
    int count = static_cast<int>(layout.Characters.size());
    if (character >= 0 && character < count)
    {
        const auto& at = layout.Characters[static_cast<std::size_t>(character)];
        return {at.Position, layout.Lines[static_cast<std::size_t>(at.Line)].Height};
    }
    // After the last character: the end of the last line.
    const auto& line = layout.Lines.back();
    if (count == 0)
    {
        return {vec2(line.Left, line.Baseline), line.Height};
    }
    const auto& last = layout.Characters.back();
    // A closing line break moves the caret to the left of the last line instead of behind the
    // break character.
    if (_shaper.Rich().Text.back() == U'\n')
    {
        return {vec2(line.Left, line.Baseline), line.Height};
    }
    return {last.Position + vec2(last.Advance, 0), line.Height};
}

int CUiText::CaretIndexAt(vec2 localPoint)
{
    const auto& layout = Layout();
    if (layout.Characters.empty() || layout.Lines.empty())
    {
        return 0;
    }
    // The line under the point, then the caret stop on it closest to the point.
    std::size_t lineIndex = layout.Lines.size() - 1;
    // Lines run from top to bottom with y pointing up, so the first line whose lower edge is not
    // above the point wins. A point above the text picks the first line, and one below it keeps
    // the last.
    for (std::size_t l = 0; l < layout.Lines.size(); ++l)
    {
        if (localPoint.y >= layout.Lines[l].Baseline - layout.Lines[l].Descender)
        {
            lineIndex = l;
            break;
        }
    }
    const auto& line = layout.Lines[lineIndex];
    int best = line.FirstCharacter;
    float bestDistance = std::numeric_limits<float>::max();
    // Stops before each of the line's characters, and after the last one on the last line.
    int end = line.FirstCharacter + line.CharacterCount + (lineIndex + 1 == layout.Lines.size() ? 1 : 0);
    // With lines of 6 and 4 characters, the first offers stops 0 to 5 and the last 6 to 10, where
    // 10 is the end of the text. Stop 6 belongs to the second line alone. On a tie the earlier
    // stop stays.
    for (int c = line.FirstCharacter; c < end; ++c)
    {
        float distance = std::abs(CaretAt(c).first.x - localPoint.x);
        if (distance < bestDistance)
        {
            bestDistance = distance;
            best = c;
        }
    }
    return best;
}

float CUiText::PreferredWidth() const
{
    EnsureShaped();
    float size = _autoSize ? _fontSizeMax : _fontSize;
    // Measured with a wrap width of 0, so unwrapped, and at the largest size under best fit. The
    // margins are added back: 150 of text with 10 and 20 gives 180.
    return _shaper.Measure(size, 0, Settings()).x + _margins.x + _margins.z;
}

// Depends on the rectangle's current width when wrapping, so the width has to be settled before
// this is asked.
float CUiText::PreferredHeight() const
{
    EnsureShaped();
    float size = _autoSize ? _fontSizeMax : _fontSize;
    float width = _wrap ? Box().Size.x : 0;
    return _shaper.Measure(size, width, Settings()).y + _margins.y + _margins.w;
}

void CUiText::Awake()
{
    CUiGraphic::Awake();
    Changed(true);
}

// Shaping does not depend on the rectangle, so the shaped glyphs and their overrides survive a
// resize.
void CUiText::OnRectChanged()
{
    _layoutDirty = true;
    SetVerticesDirty();
}

float CUiText::ObjectScale() const
{
    // Unmoved, and with nothing above changed, the text keeps the scale it had: its own transform's version moves
    // with every change above it, a new parent included. Most texts stand still in most frames, and walking to the
    // root for each of them was a tenth of a frame over the menus.
    const std::uint64_t moved = Object().Transform().Version();
    // Both versions must match: the transform's for movement, the root's for changes in the tree.
    // With no root found yet, the scale is worked out in full.
    if (_canvases.Root && moved == _canvases.TransformVersion && _canvases.Root->HierarchyVersion() == _canvases.RootVersion)
    {
        return _canvases.Scale;
    }
    _canvases.TransformVersion = moved;
    _canvases.Scale = ScaleUnderCanvases();
    return _canvases.Scale;
}

float CUiText::ScaleUnderCanvases() const
{
    const CObject* root = &Object();
    while (root->Parent())
    {
        root = root->Parent();
    }
    // The climb to the root is cheap next to the component lookups below, which are repeated just
    // for a different root or a changed hierarchy.
    if (root != _canvases.Root || root->HierarchyVersion() != _canvases.RootVersion)
    {
        // Against the root canvas: a menu's own canvas scales with the menu's pop.
        const CObject* top = nullptr;
        if (auto* canvas = Canvas())
        {
            top = &canvas->Object();
            for (const CObject* above = top->Parent(); above; above = above->Parent())
            {
                if (above->GetComponent<CCanvas>())
                {
                    top = above;
                }
            }
        }
        _canvases.Root = root;
        _canvases.RootVersion = root->HierarchyVersion();
        _canvases.Top = top;
    }
    if (!_canvases.Top)
    {
        return 1;
    }
    float own = Object().Transform().LossyScale().y;
    float rootScale = _canvases.Top->Transform().LossyScale().y;
    if (rootScale == 0 || own <= 0)
    {
        return 1;
    }
    // A ratio of 1.3 becomes 10.4 eighths, rounds to 10 and gives 1.25. The floor of one eighth
    // matters because a tiny ratio would round to 0, and the mesh build divides by this scale.
    return std::max(std::round(own / rootScale * 8) / 8, 0.125f);
}

void CUiText::LateUpdate()
{
    CUiGraphic::LateUpdate();
    if (_isTextObjectScaleStatic)
    {
        return;
    }
    // Layout is in canvas units and does not depend on this scale, so just the mesh is rebuilt,
    // with glyphs of the new pixel size.
    if (float scale = ObjectScale(); scale != _objectScale)
    {
        _objectScale = scale;
        SetVerticesDirty();
    }
}

void CUiText::PopulateMesh(CUiMesh& mesh)
{
    auto* system = CUiSystem::TryCurrent();
    if (!system)
    {
        return;
    }
    Layout();
    float scale = 1;
    if (auto* canvas = Canvas())
    {
        scale = canvas->ScaleFactor() * _objectScale;
    }
    SColor base = Color();
    auto& glyphs = _layout.Glyphs;
    const auto& rich = _shaper.Rich();
    for (std::size_t g = 0; g < glyphs.size(); ++g)
    {
        auto& glyph = glyphs[g];
        // Reset before any skip, so a glyph that draws nothing does not keep an index from an
        // earlier mesh.
        glyph.Vertex = -1;
        if (!glyph.Visible || _hidden[g])
        {
            continue;
        }
        SColor color = base;
        // An override replaces the colour whole, alpha included. A markup colour is still faded by
        // the text: 0.5 under a text alpha of 0.5 gives 0.25.
        if (_colorOverrides[g])
        {
            color = *_colorOverrides[g];
        }
        else if (glyph.Color)
        {
            color = glyph.Color->WithAlpha(glyph.Color->a * base.a);
        }
        if (!glyph.Face)
        {
            if (glyph.Sprite < 0)
            {
                continue;
            }
            auto sprite = system->Sprites().Find(rich.Sprites[static_cast<std::size_t>(glyph.Sprite)]);
            if (!sprite)
            {
                continue;
            }
            mesh.UseTexture(sprite->Texture());
            // Icons keep their own colours; only the text's alpha reaches them.
            SColor tint = SColor::White().WithAlpha(base.a);
            glyph.Vertex = static_cast<int>(mesh.AddRect({glyph.Pen, glyph.SpriteSize}, sprite->Uv(), tint));
            continue;
        }
        const SAtlasGlyph& entry = system->Glyphs().Get(*glyph.Face, glyph.Glyph, glyph.Size * scale);
        if (!entry.Texture)
        {
            continue;
        }
        mesh.UseTexture(entry.Texture);
        // The pen on whole pixels: the bitmap was drawn for exactly that grid.
        vec2 pen = glm::round(glyph.Pen * scale);
        // Worked out in pixels, then divided back to canvas units. At scale 2 a pen at 10.3
        // becomes 20.6 and rounds to 21; a bearing of 1 puts the left edge at 22 pixels, or 11
        // units. The vertical bearing reaches the bitmap's top, so its height is subtracted to get
        // the lower edge.
        vec2 low{(pen.x + entry.Bearing.x) / scale, (pen.y + entry.Bearing.y - entry.Size.y) / scale};
        SRect quad{low, entry.Size / scale};
        glyph.Vertex = static_cast<int>(mesh.AddRect(quad, entry.Uv, color));
    }
}

REGISTER_COMPONENT(CUiText);

} // namespace Platform
