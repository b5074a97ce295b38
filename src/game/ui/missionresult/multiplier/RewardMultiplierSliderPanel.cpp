/*
 * Lays out one zone of the multiplier strip and drives its label's pulse. Setup gives the zone its
 * place, text and sprite. TweenValue restarts or stops the pulse, whose tween is held in _pulse,
 * and the strong beats hand over to the endless ones on completion.
 */
#include "game/ui/missionresult/multiplier/RewardMultiplierSliderPanel.h"

#include "platform/content/Template.h"
#include "platform/core/text/Format.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "data/features/design/MissionRewardMultiplierBaseConfig.h"

namespace Morvik
{

using namespace Platform;

void CRewardMultiplierSliderPanel::Setup(float position, float width, float multiplier, ServerData::EMissionMultiplierColor color)
{
    if (auto* rect = Object().GetComponent<CRectTransform>())
    {
        rect->SetAnchoredPosition(vec2(position, rect->AnchoredPosition().y));
        rect->SetSizeDelta(vec2(width, rect->SizeDelta().y));
    }
    _multiplierText->SetValue(Format("x{0}", multiplier));
    // A colour with no entry leaves the sprite as it was; if entries share a colour, the last one
    // wins.
    for (const auto& entry : _colorSprites)
    {
        if (entry.Color == color)
        {
            _panelImage->SetSpriteName(entry.Sprite);
        }
    }
}

// The scale returns to 1 first, so a restart never grows from a half-grown label. Four yoyo legs
// of 0.2 s run up, down, up, down and end at scale 1 after 0.8 s.
void CRewardMultiplierSliderPanel::TweenValue(bool pulse)
{
    auto& label = _multiplierText->Object().Transform();
    label.SetLocalScale(vec3(1));
    if (_pulse)
    {
        _pulse->Kill();
        _pulse.reset();
    }
    if (!pulse)
    {
        return;
    }
    // Two strong beats first, then a calmer one that keeps going while the footer stays up.
    _pulse = TweenScale(label, 1.8f, 0.2f)
                 .SetEase(EEase::InOutSine)
                 .SetLoops(4, ELoopType::Yoyo)
                 .SetUnscaled()
                 .OnComplete([this] { StartEndlessPulse(); });
}

void CRewardMultiplierSliderPanel::StartEndlessPulse()
{
    // Overwrites the finished tween, so a later TweenValue finds and kills this loop.
    _pulse =
        TweenScale(_multiplierText->Object().Transform(), 1.4f, 0.3f).SetEase(EEase::InOutSine).SetLoops(-1, ELoopType::Yoyo).SetUnscaled();
}

REGISTER_COMPONENT(CRewardMultiplierSliderPanel);

} // namespace Morvik
