/*
 * Seeds the fill and sprite caches from the image in Construct, so the setters have the image's
 * own values to compare with from the first call.
 */
#include "engine/uiwrappers/UiComponentImage.h"

#include "platform/content/Template.h"

#include <cmath>

namespace OrvaneEngine
{

void CUiComponentImage::Construct()
{
    CUiComponentGraphics::Construct();
    _sprite = Component().Sprite();
    _defaultSprite = _sprite;
    _fillAmount = Component().FillAmount();
}

void CUiComponentImage::SetFill(float value)
{
    if (std::fabs(value) < 0.000001f)
    {
        value = 0;
    }
    // The cache moves only on a write, so small steps add up: after three of 0.000004 the
    // difference is 0.000012 and gets written.
    if (SUiCompare::IsFloatEqual(value, _fillAmount))
    {
        return;
    }
    _fillAmount = value;
    Component().SetFillAmount(value);
}

void CUiComponentImage::SetSprite(std::shared_ptr<const Platform::CSprite> sprite)
{
    if (sprite == _sprite)
    {
        return;
    }
    // Copied before the move below empties the parameter.
    _sprite = sprite;
    Component().SetSprite(std::move(sprite));
}

REGISTER_COMPONENT(CUiComponentImage);

} // namespace OrvaneEngine
