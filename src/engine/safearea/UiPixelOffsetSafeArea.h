#pragma once

#include "engine/safearea/UiBaseSafeArea.h"

namespace OrvaneEngine
{

/// Moves its element from its authored local position by the safe area's insets.
class CUiPixelOffsetSafeArea : public CUiBaseSafeArea
{
public:
    void Construct() override;

protected:
    void ApplySafeArea(const Platform::SRect& area) override;

private:
    Platform::vec3 _defaultLocalPosition{0};
    Platform::vec2 _referenceResolution{0};
};

} // namespace OrvaneEngine
