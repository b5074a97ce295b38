#pragma once

#include "platform/ui/graphics/UiGraphic.h"
#include "platform/ui/layout/LayoutElement.h"
#include "platform/ui/text/TextLayout.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Platform
{

/// Text on a canvas: shaped with font fallback, wrapped, aligned and optionally shrunk to fit its rectangle,
/// drawn from glyphs made at the screen's pixel size. Rich markup (colour, size, monospace, links and inline
/// icons) is read unless turned off. Effects reach every glyph: its place, colour and visibility.
class CUiText final : public CUiGraphic, public ILayoutElement
{
public:
    const std::string& Text() const { return _text; }
    void SetText(std::string text);
    const std::string& Font() const { return _font; }
    void SetFont(std::string font);
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size);
    void SetAutoSize(bool autoSize, float minSize, float maxSize);
    EAlignment Alignment() const { return _alignment; }
    void SetAlignment(EAlignment alignment);
    void SetWrap(bool wrap);
    void SetOverflow(ETextOverflow overflow);
    void SetLineSpacing(float spacing);
    void SetRichText(bool rich);
    /// Left, top, right and bottom insets from the rectangle.
    void SetMargins(vec4 margins);
    /// A text whose scale is static skips the per-frame check of its object's scale against its canvas, which a
    /// text otherwise makes to draw its glyphs sharp at whatever size an animation scales it to.
    bool IsTextObjectScaleStatic() const { return _isTextObjectScaleStatic; }
    void SetTextObjectScaleStatic(bool isStatic) { _isTextObjectScaleStatic = isStatic; }
    vec4 Margins() const { return _margins; }

    /// Lays the text out now when anything changed, and gives the result.
    const STextLayoutResult& Layout();
    /// The text does not fit its rectangle (at the smallest size, with best fit).
    bool IsClipped() { return Layout().Clipped; }
    /// The size drawn at: the font size, or what best fit chose.
    float UsedSize() { return Layout().Size; }
    /// The shown characters (markup removed).
    const std::u32string& ShownText();

    /// Rebuilds the mesh now, so each glyph's Vertex is known (for effects that move vertices).
    void ForceMeshUpdate();
    const std::vector<STextGlyph>& Glyphs() { return Layout().Glyphs; }
    void SetGlyphColor(std::size_t glyph, const SColor& color);
    void SetGlyphVisible(std::size_t glyph, bool visible);
    void ClearGlyphOverrides();

    /// The link under a point (pivot-relative units), if any.
    std::optional<std::string> LinkAt(vec2 localPoint);
    /// Where a caret before a shown character stands (on the baseline), and the height of its line.
    std::pair<vec2, float> CaretAt(int character);
    /// The caret index nearest a point.
    int CaretIndexAt(vec2 localPoint);

    float MinWidth() const override { return 0; }
    float PreferredWidth() const override;
    float MinHeight() const override { return 0; }
    float PreferredHeight() const override;

    bool SnapToPixels() const override { return true; }
    SColor BatchColor() const override { return SColor::White(); }

protected:
    void Awake() override;
    void PopulateMesh(CUiMesh& mesh) override;
    void OnRectChanged() override;
    void LateUpdate() override;
    void OnColorChanged() override { SetVerticesDirty(); }

private:
    void Changed(bool reshape);
    void EnsureShaped() const;
    STextSettings Settings() const;
    /// The object's scale relative to its canvas, in steps of an eighth so that animations make few glyph sizes.
    float ObjectScale() const;
    float ScaleUnderCanvases() const;
    SRect Box() const;

    std::string _text;
    std::string _font;
    float _fontSize = 36;
    bool _autoSize = false;
    float _fontSizeMin = 18;
    float _fontSizeMax = 72;
    EAlignment _alignment = EAlignment::TopLeft;
    bool _wrap = true;
    ETextOverflow _overflow = ETextOverflow::Overflow;
    float _lineSpacing = 1;
    bool _richText = true;
    vec4 _margins{0};
    bool _isTextObjectScaleStatic = false;
    float _objectScale = 1;
    /// The canvas that draws the text and the outermost one above it, as last found. Looking them up asks every
    /// object above for its components, so it is done again only when the tree the text is in changed shape.
    struct SCanvasesFound
    {
        const CObject* Root = nullptr;
        std::uint64_t RootVersion = 0;
        const CObject* Top = nullptr;
        /// The text's transform version and the scale worked out at it.
        std::uint64_t TransformVersion = 0;
        float Scale = 1;
    };
    mutable SCanvasesFound _canvases;

    mutable CTextLayout _shaper;
    mutable bool _shapeDirty = true;
    STextLayoutResult _layout;
    bool _layoutDirty = true;
    std::vector<std::optional<SColor>> _colorOverrides;
    std::vector<bool> _hidden;

    AUTHORED_FIELDS_EXTEND(CUiText, CUiGraphic, _text, _font, _fontSize, _autoSize, _fontSizeMin, _fontSizeMax, _alignment, _wrap,
                           _overflow, _lineSpacing, _richText, _margins, _isTextObjectScaleStatic)
};

} // namespace Platform
