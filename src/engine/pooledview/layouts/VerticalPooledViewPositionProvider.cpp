/*
 * Places equal cells down one column: each entry sits one cell height plus one spacing below the
 * entry before it.
 */
#include "engine/pooledview/layouts/VerticalPooledViewPositionProvider.h"

#include "platform/content/Template.h"

namespace OrvaneEngine
{

using namespace Platform;

vec3 CVerticalPooledViewPositionProvider::GetLocalPivotPosition(int index, const TPooledViewItems&)
{
    float i = static_cast<float>(index);
    return {0, Top() - _cellSize.y / 2 - (_cellSize.y + _spacing) * i, 0};
}

vec3 CVerticalPooledViewPositionProvider::GetMinVertexLocalPosition(int index, const TPooledViewItems&)
{
    float i = static_cast<float>(index);
    return {-_cellSize.x / 2, Top() - (_cellSize.y + _spacing) * i, 0};
}

vec3 CVerticalPooledViewPositionProvider::GetMaxVertexLocalPosition(int index, const TPooledViewItems&)
{
    float i = static_cast<float>(index);
    // Spacing counts only the gaps above: with height 100, spacing 10 and Top() 0, index 2 spans
    // -220 to -320.
    return {_cellSize.x / 2, Top() - _cellSize.y * (i + 1) - _spacing * i, 0};
}

REGISTER_COMPONENT(CVerticalPooledViewPositionProvider);

} // namespace OrvaneEngine
