#pragma once

#include "platform/ui/graphics/UiImage.h"
#include "engine/uiwrappers/UiComponentGraphics.h"

#include <memory>

namespace OrvaneEngine
{

/// A wrapped image: colour, fill and sprite, each written only when it changes.
class CUiComponentImage final : public CUiComponentGraphics<Platform::CUiImage>
{
public:
    void Construct() override;

    float FillAmount() const { return _fillAmount; }
    const std::shared_ptr<const Platform::CSprite>& Sprite() const { return _sprite; }
    void SetFill(float value);
    void SetSprite(std::shared_ptr<const Platform::CSprite> sprite);
    void ResetSprite() { SetSprite(_defaultSprite); }

private:
    std::shared_ptr<const Platform::CSprite> _defaultSprite;
    std::shared_ptr<const Platform::CSprite> _sprite;
    float _fillAmount = 1;
};

} // namespace OrvaneEngine
