#pragma once

#include "platform/ui/layout/LayoutGroup.h"

namespace Platform
{

/// Lays its children out in a row, left to right (or right to left when reversed).
/// Children may be sized by the group (from their layout sizes) and stretched to share spare room.
class CHorizontalLayoutGroup final : public CLinearLayoutGroup
{
public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
};

} // namespace Platform
