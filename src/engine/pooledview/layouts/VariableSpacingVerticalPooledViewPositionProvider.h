#pragma once

#include "engine/pooledview/layouts/PooledViewPositionProvider.h"

#include <vector>

namespace OrvaneEngine
{

/// A gap added below the entries after the given index (-1 adds it after every entry and to the bottom padding).
struct ExtraSpacingAfterIndex
{
    ExtraSpacingAfterIndex() = default;
    ExtraSpacingAfterIndex(int index, float spacing) : Index(index), Spacing(spacing) {}

    int Index = 0;
    float Spacing = 0;

    AUTHORED_FIELDS(ExtraSpacingAfterIndex, Index, Spacing)
};

/// A pooled list laid out as one column of equal cells from the content's top edge, with extra gaps after
/// chosen entries.
class CVariableSpacingVerticalPooledViewPositionProvider final : public CPooledViewPositionProvider
{
public:
    Platform::vec2 CellSize() const { return _cellSize; }
    void SetCellSize(Platform::vec2 newCellSize) { _cellSize = newCellSize; }
    void SetPadding(const Platform::SPadding& newPadding) { _padding = newPadding; }
    /// Replaces the gaps with one after the given index.
    void AddExtraSpacingAfterIndex(int index, float spacing);
    /// Replaces the gaps with one of the same size after each given index.
    void AddExtraSpacings(const std::vector<int>& indexes, float spacing);
    /// Halfway between the bottom edge of the entry and the top edge of the next one.
    Platform::vec3 GetMiddlePointBetweenItems(int index, const TPooledViewItems& items);
    float GetIndexOffset(int index) const;
    /// The gaps above the entry: the plain spacing for each entry before it and every extra gap before it.
    float GetCumulativeSpacing(int index) const;

    Platform::vec3 GetLocalPivotPosition(int index, const TPooledViewItems& items) override;
    Platform::vec3 GetMinVertexLocalPosition(int index, const TPooledViewItems& items) override;
    Platform::vec3 GetMaxVertexLocalPosition(int index, const TPooledViewItems& items) override;

private:
    float Top() { return ContentRect().Max().y - _padding._top; }
    void ApplyBottomSpecialPadding(bool afterEvery, float spacing);

    Platform::vec2 _cellSize{100};
    float _spacing = 0;
    std::vector<ExtraSpacingAfterIndex> _additionalSpacings;
    float _bottomSpecialPadding = 0;

    AUTHORED_FIELDS_EXTEND(CVariableSpacingVerticalPooledViewPositionProvider, CPooledViewPositionProvider, _cellSize, _spacing,
                           _additionalSpacings, _bottomSpecialPadding)
};

} // namespace OrvaneEngine
