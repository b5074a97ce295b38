#pragma once

#include "platform/core/text/EnumNames.h"
#include "engine/pooledview/layouts/PooledViewPositionProvider.h"

namespace OrvaneEngine
{

/// Which way a pooled grid fills: along rows (a fixed number of columns) or down columns (a fixed number of rows).
enum class EConstraint
{
    Columns = 0,
    Rows = 1,
};
ENUM_NAMES(EConstraint, Columns, Rows)

/// A pooled list laid out as a grid of equal cells from the content's top-left corner.
class CGridPooledViewPositionProvider final : public CPooledViewPositionProvider
{
public:
    Platform::vec3 GetLocalPivotPosition(int index, const TPooledViewItems& items) override;
    Platform::vec3 GetMinVertexLocalPosition(int index, const TPooledViewItems& items) override;
    Platform::vec3 GetMaxVertexLocalPosition(int index, const TPooledViewItems& items) override;

private:
    Platform::vec2 _cellSize{100};
    Platform::vec2 _spacing{0};
    EConstraint _constraint = EConstraint::Columns;
    int _constraintCount = 1;

    AUTHORED_FIELDS_EXTEND(CGridPooledViewPositionProvider, CPooledViewPositionProvider, _cellSize, _spacing, _constraint, _constraintCount)
};

} // namespace OrvaneEngine
