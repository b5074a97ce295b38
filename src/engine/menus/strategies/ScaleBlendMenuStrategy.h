#pragma once

#include "engine/menus/strategies/BlendMenuStrategy.h"

namespace OrvaneEngine
{

/// Scales the menu's root as it fades the menu: a pop-up's pop.
class CScaleBlendMenuStrategy final : public TFadingMenuStrategy<CScaleFadeMenuAnim>
{
public:
    CScaleBlendMenuStrategy()
        : TFadingMenuStrategy({SMenuCurve(Platform::EEase::OutBack, 0.85f, 1), SMenuCurve(Platform::EEase::OutQuad, 0, 1), 0.25f},
                              {SMenuCurve(Platform::EEase::InQuad, 1, 0.9f), SMenuCurve(Platform::EEase::OutQuad, 1, 0), 0.2f})
    {
    }
};

} // namespace OrvaneEngine
