/*
 * Arranges children in a grid of equal cells and reports the room that grid needs. The calculate
 * passes turn the child count and the constraint into a width, then into a height; the set passes
 * then place the cells from the rectangle's real size. The height pass of a flexible grid reads
 * the current width, so the horizontal passes must come first. The setters only store a value and
 * mark the layout for rebuild.
 */
#include "platform/ui/layout/GridLayoutGroup.h"

#include "platform/content/Template.h"

namespace Platform
{

namespace
{

int CeilDivide(int count, int per)
{
    // Rounds up so a partly filled line still counts: 7 children at 3 per line give (7 + 2) / 3 =
    // 3 lines. A divisor of zero or less gives one line per child.
    return per <= 0 ? count : (count + per - 1) / per;
}

} // namespace

void CGridLayoutGroup::SetCellSize(vec2 size)
{
    _cellSize = size;
    SetDirty();
}

void CGridLayoutGroup::SetSpacing(vec2 spacing)
{
    _spacing = spacing;
    SetDirty();
}

void CGridLayoutGroup::SetConstraint(EGridConstraint constraint, int count)
{
    _constraint = constraint;
    // A count below 1 would leave a grid without lines, so it is raised to 1.
    _constraintCount = std::max(1, count);
    SetDirty();
}

void CGridLayoutGroup::CalculateLayoutInputHorizontal()
{
    // The base call collects the children that take part; the count below and the later passes
    // depend on it.
    CLayoutGroup::CalculateLayoutInputHorizontal();
    int count = static_cast<int>(Children().size());
    int minColumns = 1;
    int preferredColumns = 1;
    if (_constraint == EGridConstraint::FixedColumnCount)
    {
        minColumns = preferredColumns = std::max(1, _constraintCount);
    }
    else if (_constraint == EGridConstraint::FixedRowCount)
    {
        minColumns = preferredColumns = std::max(1, CeilDivide(count, std::max(1, _constraintCount)));
    }
    else
    {
        // A flexible grid can shrink to one column but prefers a roughly square shape: 10 children
        // give a root of about 3.16, so 4 columns.
        preferredColumns = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count)))));
    }
    float padding = _padding.Horizontal();
    // Each column brings one spacing, and the last one is taken off again: 3 columns of 100 with
    // spacing 10 and padding 20 need 20 + 330 - 10 = 340. The -1 means no opinion on flexible
    // size.
    SetLayoutInputForAxis(padding + (_cellSize.x + _spacing.x) * static_cast<float>(minColumns) - _spacing.x,
                          padding + (_cellSize.x + _spacing.x) * static_cast<float>(preferredColumns) - _spacing.x, -1, 0);
}

void CGridLayoutGroup::CalculateLayoutInputVertical()
{
    int count = static_cast<int>(Children().size());
    int rows = 1;
    if (_constraint == EGridConstraint::FixedColumnCount)
    {
        rows = CeilDivide(count, std::max(1, _constraintCount));
    }
    else if (_constraint == EGridConstraint::FixedRowCount)
    {
        rows = std::max(1, _constraintCount);
    }
    else
    {
        float width = Rect().Size().x;
        // N columns have N - 1 gaps, so one spacing is added before dividing: a width of 320 with
        // cells of 100 and spacing 10 gives 330 / 110 = 3. The small extra keeps float rounding
        // from losing a column that fits exactly.
        int columns =
            std::max(1, static_cast<int>(std::floor((width - _padding.Horizontal() + _spacing.x + 0.001f) / (_cellSize.x + _spacing.x))));
        rows = CeilDivide(count, columns);
    }
    float space = _padding.Vertical() + (_cellSize.y + _spacing.y) * static_cast<float>(rows) - _spacing.y;
    SetLayoutInputForAxis(space, space, -1, 1);
}

void CGridLayoutGroup::SetLayoutHorizontal()
{
    // Places both axes although the height may not be final yet; the vertical pass repeats the
    // work once it is.
    SetCells();
}

void CGridLayoutGroup::SetLayoutVertical()
{
    SetCells();
}

void CGridLayoutGroup::SetCells()
{
    const auto& children = Children();
    int count = static_cast<int>(children.size());
    if (count == 0)
    {
        return;
    }
    vec2 size = Rect().Size();
    int columns = 1;
    int rows = 1;
    if (_constraint == EGridConstraint::FixedColumnCount)
    {
        columns = std::max(1, _constraintCount);
        rows = CeilDivide(count, columns);
    }
    else if (_constraint == EGridConstraint::FixedRowCount)
    {
        rows = std::max(1, _constraintCount);
        columns = CeilDivide(count, rows);
    }
    else
    {
        // When a cell and its spacing add up to nothing or less, all children go on one line,
        // which also avoids dividing by zero.
        columns = _cellSize.x + _spacing.x <= 0
                      ? count
                      : std::max(1, static_cast<int>(
                                        std::floor((size.x - _padding.Horizontal() + _spacing.x + 0.001f) / (_cellSize.x + _spacing.x))));
        rows =
            _cellSize.y + _spacing.y <= 0
                ? count
                : std::max(1,
                           static_cast<int>(std::floor((size.y - _padding.Vertical() + _spacing.y + 0.001f) / (_cellSize.y + _spacing.y))));
    }
    // How many children fill one line before the next begins: a row's length when filling
    // horizontally, a column's when filling vertically.
    int perMainAxis = _startAxis == EGridAxis::Horizontal ? columns : rows;
    int usedColumns = 0;
    int usedRows = 0;
    if (_startAxis == EGridAxis::Horizontal)
    {
        usedColumns = std::clamp(columns, 1, count);
        // Counts only the lines that hold children, so alignment ignores empty ones. Filling
        // vertically with 3 fixed columns and 4 children gives 2 rows, and only 2 columns are
        // used.
        usedRows = std::clamp(rows, 1, CeilDivide(count, perMainAxis));
        if (_constraint == EGridConstraint::Flexible)
        {
            // A flexible grid may outgrow its rectangle: with room for 3 by 2 cells, 10 children
            // still take 4 rows. Keeping the clamped 2 would give negative rows when filling from
            // the bottom.
            usedRows = CeilDivide(count, perMainAxis);
        }
    }
    else
    {
        usedRows = std::clamp(rows, 1, count);
        usedColumns = std::clamp(columns, 1, CeilDivide(count, perMainAxis));
        if (_constraint == EGridConstraint::Flexible)
        {
            usedColumns = CeilDivide(count, perMainAxis);
        }
    }
    vec2 required{static_cast<float>(usedColumns) * _cellSize.x + static_cast<float>(usedColumns - 1) * _spacing.x,
                  static_cast<float>(usedRows) * _cellSize.y + static_cast<float>(usedRows - 1) * _spacing.y};
    vec2 start{StartOffset(0, required.x), StartOffset(1, required.y)};
    bool fromRight = _startCorner == EGridCorner::TopRight || _startCorner == EGridCorner::BottomRight;
    bool fromBottom = _startCorner == EGridCorner::BottomLeft || _startCorner == EGridCorner::BottomRight;
    for (int i = 0; i < count; ++i)
    {
        // With 3 per line, child 5 lands in column 2 of row 1 when filling rows, and in column 1
        // of row 2 when filling columns.
        int column = _startAxis == EGridAxis::Horizontal ? i % perMainAxis : i / perMainAxis;
        int row = _startAxis == EGridAxis::Horizontal ? i / perMainAxis : i % perMainAxis;
        if (fromRight)
        {
            // Mirrors within the used columns, so the first child takes the last of them.
            column = usedColumns - 1 - column;
        }
        if (fromBottom)
        {
            row = usedRows - 1 - row;
        }
        CRectTransform& child = *children[static_cast<std::size_t>(i)];
        SetChildAlongAxis(child, 0, start.x + (_cellSize.x + _spacing.x) * static_cast<float>(column), _cellSize.x);
        SetChildAlongAxis(child, 1, start.y + (_cellSize.y + _spacing.y) * static_cast<float>(row), _cellSize.y);
    }
}

REGISTER_COMPONENT(CGridLayoutGroup);

} // namespace Platform
