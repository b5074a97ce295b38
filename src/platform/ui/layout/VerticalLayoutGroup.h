#pragma once

#include "platform/ui/layout/LayoutGroup.h"

namespace Platform
{

/// Lays its children out in a column, top to bottom (or bottom to top when reversed).
/// Children may be sized by the group (from their layout sizes) and stretched to share spare room.
class CVerticalLayoutGroup final : public CLinearLayoutGroup
{
public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
};

} // namespace Platform
