/*
 * Declares a grid layout group and the choices that shape it: the corner where filling starts, the
 * direction it follows, and what fixes the number of columns or rows. The choices affect both the
 * reported size and the placing of children.
 */
#pragma once

#include "platform/ui/layout/LayoutGroup.h"

namespace Platform
{

enum class EGridCorner
{
    TopLeft,
    TopRight,
    BottomLeft,
    BottomRight,
};
ENUM_NAMES(EGridCorner, TopLeft, TopRight, BottomLeft, BottomRight)

enum class EGridAxis
{
    // Fills a row before starting the next; Vertical fills a column first.
    Horizontal,
    Vertical,
};
ENUM_NAMES(EGridAxis, Horizontal, Vertical)

enum class EGridConstraint
{
    /// As many columns as the width holds.
    Flexible,
    // The count is fixed and the rows grow with the number of children; FixedRowCount is the
    // reverse.
    FixedColumnCount,
    FixedRowCount,
};
ENUM_NAMES(EGridConstraint, Flexible, FixedColumnCount, FixedRowCount)

/// Lays its children out in cells of one size, filling rows (or columns) from a corner.
class CGridLayoutGroup final : public CLayoutGroup
{
public:
    vec2 CellSize() const { return _cellSize; }
    void SetCellSize(vec2 size);
    vec2 Spacing() const { return _spacing; }
    void SetSpacing(vec2 spacing);
    void SetConstraint(EGridConstraint constraint, int count);

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

private:
    void SetCells();

    vec2 _cellSize{100, 100};
    vec2 _spacing{0};
    EGridCorner _startCorner = EGridCorner::TopLeft;
    EGridAxis _startAxis = EGridAxis::Horizontal;
    EGridConstraint _constraint = EGridConstraint::Flexible;
    // Has no effect while the constraint is Flexible.
    int _constraintCount = 2;

    AUTHORED_FIELDS_EXTEND(CGridLayoutGroup, CLayoutGroup, _cellSize, _spacing, _startCorner, _startAxis, _constraint, _constraintCount)
};

} // namespace Platform
