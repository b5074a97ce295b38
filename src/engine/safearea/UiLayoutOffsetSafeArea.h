#pragma once

#include "platform/ui/layout/LayoutGroup.h"
#include "engine/safearea/UiBaseSafeArea.h"

namespace OrvaneEngine
{

/// Widens its layout group's padding by the safe area's insets.
class CUiLayoutOffsetSafeArea : public CUiBaseSafeArea
{
public:
    void Construct() override;

protected:
    void ApplySafeArea(const Platform::SRect& area) override;

private:
    Platform::CRef<Platform::CLayoutGroup> _layoutGroup;
    Platform::SPadding _defaultPadding;
};

} // namespace OrvaneEngine
