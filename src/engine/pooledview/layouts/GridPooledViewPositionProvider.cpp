/*
 * Turns an entry's index into a column and a row and from these into positions. The top-left
 * corner is worked out in full, and the bottom-right corner and the middle are offsets from it, so
 * a change to the cell placement belongs in GetMinVertexLocalPosition.
 */
#include "engine/pooledview/layouts/GridPooledViewPositionProvider.h"

#include "platform/content/Template.h"

namespace OrvaneEngine
{

using namespace Platform;

vec3 CGridPooledViewPositionProvider::GetMinVertexLocalPosition(int index, const TPooledViewItems&)
{
    // A count of 0 puts every item in one line instead of dividing by zero.
    int quotient = _constraintCount == 0 ? 0 : index / _constraintCount;
    // With a count of 3, index 7 gives quotient 2 and remainder 1: column 1, row 2 under Columns,
    // but column 2, row 1 under Rows.
    int remainder = _constraintCount == 0 ? index : index % _constraintCount;
    bool rowsFirst = _constraint == EConstraint::Rows;
    float column = static_cast<float>(rowsFirst ? quotient : remainder);
    float row = static_cast<float>(rowsFirst ? remainder : quotient);
    SRect rect = ContentRect();
    float x = rect.Min.x + (_cellSize.x + _spacing.x) * column + _padding._left;
    float y = rect.Max().y - (_cellSize.y + _spacing.y) * row - _padding._top;
    return {x, y, 0};
}

vec3 CGridPooledViewPositionProvider::GetMaxVertexLocalPosition(int index, const TPooledViewItems& items)
{
    return GetMinVertexLocalPosition(index, items) + vec3(_cellSize.x, -_cellSize.y, 0);
}

vec3 CGridPooledViewPositionProvider::GetLocalPivotPosition(int index, const TPooledViewItems& items)
{
    return GetMinVertexLocalPosition(index, items) + vec3(_cellSize.x / 2, -_cellSize.y / 2, 0);
}

REGISTER_COMPONENT(CGridPooledViewPositionProvider);

} // namespace OrvaneEngine
