#pragma once

#include "engine/pooledview/layouts/PooledViewPositionProvider.h"

namespace OrvaneEngine
{

/// A pooled list laid out as one column of equal cells from the content's top edge, centred on its middle line.
class CVerticalPooledViewPositionProvider final : public CPooledViewPositionProvider
{
public:
    Platform::vec2 CellSize() const { return _cellSize; }
    void SetPadding(const Platform::SPadding& newPadding) { _padding = newPadding; }
    void SetSpacing(float newSpacing) { _spacing = newSpacing; }
    void SetCellSize(Platform::vec2 newCellSize) { _cellSize = newCellSize; }

    Platform::vec3 GetLocalPivotPosition(int index, const TPooledViewItems& items) override;
    Platform::vec3 GetMinVertexLocalPosition(int index, const TPooledViewItems& items) override;
    Platform::vec3 GetMaxVertexLocalPosition(int index, const TPooledViewItems& items) override;

private:
    float Top() { return ContentRect().Max().y - _padding._top; }

    Platform::vec2 _cellSize{100};
    float _spacing = 0;

    AUTHORED_FIELDS_EXTEND(CVerticalPooledViewPositionProvider, CPooledViewPositionProvider, _cellSize, _spacing)
};

} // namespace OrvaneEngine
