#pragma once

#include "engine/pooledview/layouts/PooledViewPositionProvider.h"

namespace OrvaneEngine
{

/// A pooled list laid out as one column of rows of different heights, stacked upwards from the content's bottom
/// edge: entry 0 is the lowest. Every entry must say its height.
class CVariableHeightVerticalPooledViewPositionProvider final : public CPooledViewPositionProvider
{
public:
    float Spacing() const { return _spacing; }
    void SetCellWidth(float newCellWidth) { _cellWidth = newCellWidth; }
    /// The heights of the entries below the given one.
    float GetHeightSoFar(int index, const TPooledViewItems& items) const;

    Platform::vec3 GetLocalPivotPosition(int index, const TPooledViewItems& items) override;
    Platform::vec3 GetMinVertexLocalPosition(int index, const TPooledViewItems& items) override;
    Platform::vec3 GetMaxVertexLocalPosition(int index, const TPooledViewItems& items) override;

private:
    static float HeightOf(const TPooledViewItems& items, int index);

    float _cellWidth = 100;
    float _spacing = 0;

    AUTHORED_FIELDS_EXTEND(CVariableHeightVerticalPooledViewPositionProvider, CPooledViewPositionProvider, _cellWidth, _spacing)
};

} // namespace OrvaneEngine
