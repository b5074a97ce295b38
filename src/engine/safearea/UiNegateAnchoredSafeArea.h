#pragma once

#include "engine/safearea/UiBaseSafeArea.h"

namespace OrvaneEngine
{

/// Pushes its anchors beyond 0 and 1 so that an element inside an inset parent reaches back towards the screen's edges.
class CUiNegateAnchoredSafeArea : public CUiBaseSafeArea
{
protected:
    void ApplySafeArea(const Platform::SRect& area) override;
};

} // namespace OrvaneEngine
