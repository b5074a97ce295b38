#pragma once

#include "engine/safearea/UiBaseSafeArea.h"

namespace OrvaneEngine
{

/// Anchors its element to the safe area's edges.
class CUiAnchoredSafeArea : public CUiBaseSafeArea
{
protected:
    void ApplySafeArea(const Platform::SRect& area) override;
};

} // namespace OrvaneEngine
