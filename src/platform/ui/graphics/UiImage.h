#pragma once

#include "platform/core/text/EnumNames.h"
#include "platform/ui/graphics/UiGraphic.h"
#include "platform/ui/layout/LayoutElement.h"

#include <memory>
#include <string>

namespace Platform
{

class CSprite;

/// How an image spreads its sprite over its rectangle.
enum class EImageType
{
    /// Stretched over the whole rectangle.
    Simple,
    /// Nine parts: corners keep their size, edges stretch one way, the centre both.
    Sliced,
    /// Shown up to a fraction, for bars and timers.
    Filled,
};
ENUM_NAMES(EImageType, Simple, Sliced, Filled)

enum class EFillMethod
{
    Horizontal,
    Vertical,
    /// A full turn around the centre.
    Radial360,
};
ENUM_NAMES(EFillMethod, Horizontal, Vertical, Radial360)

/// Where a fill starts: Left or Right for horizontal fills, Bottom or Top for vertical ones, and any of the four
/// for a radial fill.
enum class EFillOrigin
{
    Bottom,
    Right,
    Top,
    Left,
};
ENUM_NAMES(EFillOrigin, Bottom, Right, Top, Left)

/// Shows a sprite (named in the sprite atlas) tinted by its colour; without a sprite it is a plain coloured rectangle.
class CUiImage : public CUiGraphic, public ILayoutElement
{
public:
    const std::shared_ptr<const CSprite>& Sprite() const { return _spriteRef; }
    void SetSprite(std::shared_ptr<const CSprite> sprite);
    /// Looks the sprite up by name in the UI's sprite atlas.
    void SetSpriteName(std::string name);
    const std::string& SpriteName() const { return _sprite; }
    /// Shown instead of the sprite while set (buttons swap sprites by state this way).
    void SetOverrideSprite(std::shared_ptr<const CSprite> sprite);
    /// The override sprite when set, else the sprite.
    const std::shared_ptr<const CSprite>& ActiveSprite() const { return _override ? _override : _spriteRef; }

    EImageType Type() const { return _type; }
    void SetType(EImageType type);
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);
    void SetFillMethod(EFillMethod method);
    void SetFillOrigin(EFillOrigin origin);
    void SetPreserveAspect(bool preserve);
    bool Greyscale() const { return _greyscale; }
    void SetGreyscale(bool greyscale);
    /// Sizes the rectangle to the sprite's natural size.
    void SetNativeSize();
    /// Scales the sprite's pixels per unit, so that sliced borders can be drawn thinner or thicker.
    float PixelsPerUnitMultiplier() const { return _pixelsPerUnitMultiplier; }

    float MinWidth() const override { return 0; }
    float PreferredWidth() const override;
    float MinHeight() const override { return 0; }
    float PreferredHeight() const override;

protected:
    void Awake() override;
    void PopulateMesh(CUiMesh& mesh) override;

private:
    void PopulateSimple(CUiMesh& mesh, const SRect& rect, const CSprite* sprite);
    void PopulateSliced(CUiMesh& mesh, const SRect& rect, const CSprite& sprite);
    void PopulateFilled(CUiMesh& mesh, const SRect& rect, const CSprite* sprite);
    void ResolveSprite();

    std::string _sprite;
    EImageType _type = EImageType::Simple;
    bool _preserveAspect = false;
    bool _fillCenter = true;
    EFillMethod _fillMethod = EFillMethod::Horizontal;
    EFillOrigin _fillOrigin = EFillOrigin::Left;
    float _fillAmount = 1;
    bool _fillClockwise = true;
    bool _greyscale = false;
    float _pixelsPerUnitMultiplier = 1;

    std::shared_ptr<const CSprite> _spriteRef;
    std::shared_ptr<const CSprite> _override;

    AUTHORED_FIELDS_EXTEND(CUiImage, CUiGraphic, _sprite, _type, _preserveAspect, _fillCenter, _fillMethod, _fillOrigin, _fillAmount,
                           _fillClockwise, _greyscale, _pixelsPerUnitMultiplier)
};

} // namespace Platform
