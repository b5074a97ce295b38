/*
 * Places equal cells side by side by index alone, without looking at the entries. The three
 * methods repeat the same step of cell width plus spacing, so they must change together.
 */
#include "engine/pooledview/layouts/HorizontalPooledViewPositionProvider.h"

#include "platform/content/Template.h"

namespace OrvaneEngine
{

using namespace Platform;

vec3 CHorizontalPooledViewPositionProvider::GetLocalPivotPosition(int index, const TPooledViewItems&)
{
    float i = static_cast<float>(index);
    return {Left() + (_cellSize.x + _spacing) * i + _cellSize.x / 2, 0, 0};
}

vec3 CHorizontalPooledViewPositionProvider::GetMinVertexLocalPosition(int index, const TPooledViewItems&)
{
    float i = static_cast<float>(index);
    return {Left() + (_cellSize.x + _spacing) * i, _cellSize.y / 2, 0};
}

vec3 CHorizontalPooledViewPositionProvider::GetMaxVertexLocalPosition(int index, const TPooledViewItems&)
{
    // With width 100 and spacing 10, entry 2 starts 220 past Left(), has its middle at 270 and
    // ends at 320.
    float i = static_cast<float>(index);
    return {Left() + _cellSize.x * (i + 1) + _spacing * i, -_cellSize.y / 2, 0};
}

REGISTER_COMPONENT(CHorizontalPooledViewPositionProvider);

} // namespace OrvaneEngine
