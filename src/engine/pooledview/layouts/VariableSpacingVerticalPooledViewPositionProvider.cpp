/*
 * Lays equal cells downwards from Top(), with a regular spacing and extra gaps after chosen
 * entries. The two Add methods store those gaps and set the bottom padding; the position methods
 * then read them through GetCumulativeSpacing, so positions taken before such a call are out of
 * date after it.
 */
#include "engine/pooledview/layouts/VariableSpacingVerticalPooledViewPositionProvider.h"

#include "platform/content/Template.h"

#include <algorithm>
#include <cmath>

namespace OrvaneEngine
{

using namespace Platform;

// Replaces the gaps set earlier instead of joining them, as AddExtraSpacings does too.
void CVariableSpacingVerticalPooledViewPositionProvider::AddExtraSpacingAfterIndex(int index, float spacing)
{
    _additionalSpacings = {ExtraSpacingAfterIndex(index, spacing)};
    ApplyBottomSpecialPadding(index == -1, spacing);
}

void CVariableSpacingVerticalPooledViewPositionProvider::AddExtraSpacings(const std::vector<int>& indexes, float spacing)
{
    _additionalSpacings.clear();
    for (int index : indexes)
    {
        // An index listed twice counts twice.
        _additionalSpacings.emplace_back(index, spacing);
    }
    ApplyBottomSpecialPadding(std::ranges::find(indexes, -1) != indexes.end(), spacing);
}

void CVariableSpacingVerticalPooledViewPositionProvider::ApplyBottomSpecialPadding(bool afterEvery, float spacing)
{
    // True here means that -1 is among the indexes. In any other case the bottom padding is set to
    // 0, whatever it held before.
    _bottomSpecialPadding = afterEvery ? spacing : 0;
    // The padding holds whole units.
    _padding._bottom = std::trunc(_bottomSpecialPadding);
}

float CVariableSpacingVerticalPooledViewPositionProvider::GetCumulativeSpacing(int index) const
{
    float total = _spacing * static_cast<float>(index);
    for (const auto& extra : _additionalSpacings)
    {
        // A gap counts only for entries after its index, so one at -1 moves entry 0 as well. With
        // spacing 10 and an extra 20 after entry 1, entry 1 gets 10 and entry 2 gets 20 + 20 = 40.
        if (extra.Index < index)
        {
            total += extra.Spacing;
        }
    }
    return total;
}

float CVariableSpacingVerticalPooledViewPositionProvider::GetIndexOffset(int index) const
{
    // The result can differ from 0 only when both -1 and 0 have a gap, which
    // AddExtraSpacingAfterIndex alone cannot bring about, as it stores a single one.
    bool afterFirst = std::ranges::any_of(_additionalSpacings, [](const auto& extra) { return extra.Index == 0; });
    return afterFirst && index >= -1 ? _bottomSpecialPadding / 2 : 0;
}

vec3 CVariableSpacingVerticalPooledViewPositionProvider::GetLocalPivotPosition(int index, const TPooledViewItems&)
{
    float i = static_cast<float>(index);
    return {0, Top() - _cellSize.y / 2 - _cellSize.y * i - GetCumulativeSpacing(index) - GetIndexOffset(index), 0};
}

vec3 CVariableSpacingVerticalPooledViewPositionProvider::GetMinVertexLocalPosition(int index, const TPooledViewItems&)
{
    float i = static_cast<float>(index);
    return {-_cellSize.x / 2, Top() - _cellSize.y * i - GetCumulativeSpacing(index), 0};
}

vec3 CVariableSpacingVerticalPooledViewPositionProvider::GetMaxVertexLocalPosition(int index, const TPooledViewItems&)
{
    float i = static_cast<float>(index);
    // Taking the spacing of index + 1 includes the gap below the cell, so this corner lies level
    // with the top of the next entry.
    return {_cellSize.x / 2, Top() - _cellSize.y * (i + 1) - GetCumulativeSpacing(index + 1), 0};
}

vec3 CVariableSpacingVerticalPooledViewPositionProvider::GetMiddlePointBetweenItems(int index, const TPooledViewItems& items)
{
    // With height 100 and spacing 10, entry 0 ends 100 below Top() and entry 1 starts at 110,
    // which gives 105.
    float bottom = GetLocalPivotPosition(index, items).y - _cellSize.y / 2;
    float nextTop = GetLocalPivotPosition(index + 1, items).y + _cellSize.y / 2;
    return {0, (bottom + nextTop) / 2, 0};
}

REGISTER_COMPONENT(CVariableSpacingVerticalPooledViewPositionProvider);

} // namespace OrvaneEngine
