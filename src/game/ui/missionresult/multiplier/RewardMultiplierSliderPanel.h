#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"
#include "platform/ui/graphics/UiImage.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "data/features/design/MissionRewardMultiplierBaseConfig.h"

#include <optional>
#include <string>
#include <vector>

namespace Morvik
{

/// A colour of the strip and the sprite that paints it.
struct SMultiplierColorSprite
{
    ServerData::EMissionMultiplierColor Color{};
    std::string Sprite;

    AUTHORED_FIELDS(SMultiplierColorSprite, Color, Sprite)
};

/// One zone of the multiplier strip: its colour, its multiplier's label, and the label's pulse once it is picked.
class CRewardMultiplierSliderPanel final : public Platform::CComponent
{
public:
    void Setup(float position, float width, float multiplier, ServerData::EMissionMultiplierColor color);
    void TweenValue(bool pulse);

    bool IsPulsing() const { return _pulse.has_value(); }

private:
    void StartEndlessPulse();

    Platform::CRef<OrvaneEngine::CUiComponentText> _multiplierText;
    Platform::CRef<Platform::CUiImage> _panelImage;
    std::vector<SMultiplierColorSprite> _colorSprites;
    std::optional<Platform::CTween> _pulse;

    AUTHORED_FIELDS(CRewardMultiplierSliderPanel, _multiplierText, _panelImage, _colorSprites)
};

} // namespace Morvik
