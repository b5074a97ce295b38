#pragma once

#include "engine/pooledview/layouts/PooledViewPositionProvider.h"

namespace OrvaneEngine
{

/// A pooled list laid out as one row of equal cells from the content's left edge, centred on its middle line.
class CHorizontalPooledViewPositionProvider final : public CPooledViewPositionProvider
{
public:
    Platform::vec2 CellSize() const { return _cellSize; }
    void SetSpacing(float newSpacing) { _spacing = newSpacing; }
    Platform::vec3 GetWorldPivotPosition(int index, const TPooledViewItems& items) { return ToWorld(GetLocalPivotPosition(index, items)); }

    Platform::vec3 GetLocalPivotPosition(int index, const TPooledViewItems& items) override;
    Platform::vec3 GetMinVertexLocalPosition(int index, const TPooledViewItems& items) override;
    Platform::vec3 GetMaxVertexLocalPosition(int index, const TPooledViewItems& items) override;

private:
    float Left() { return ContentRect().Min.x + _padding._left; }

    Platform::vec2 _cellSize{100};
    float _spacing = 0;

    AUTHORED_FIELDS_EXTEND(CHorizontalPooledViewPositionProvider, CPooledViewPositionProvider, _cellSize, _spacing)
};

} // namespace OrvaneEngine
