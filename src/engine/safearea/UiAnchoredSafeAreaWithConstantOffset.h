#pragma once

#include "engine/safearea/UiAnchoredSafeArea.h"

namespace OrvaneEngine
{

/// Anchors like its base, but to an area inset evenly on both sides by the larger side inset, and from the bottom
/// by the larger vertical inset, its top staying at the screen's top.
class CUiAnchoredSafeAreaWithConstantOffset : public CUiAnchoredSafeArea
{
protected:
    Platform::SRect GetSafeArea() const override;
};

} // namespace OrvaneEngine
