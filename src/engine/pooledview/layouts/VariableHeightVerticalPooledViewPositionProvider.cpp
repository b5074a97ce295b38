/*
 * Stacks rows by adding up the heights of the entries before them. The pivot is computed first,
 * and both corners are offsets of half the row's size from it. Each position walks the list up to
 * its index, so the cost grows with the index.
 */
#include "engine/pooledview/layouts/VariableHeightVerticalPooledViewPositionProvider.h"

#include "platform/content/Template.h"

#include <stdexcept>

namespace OrvaneEngine
{

using namespace Platform;

float CVariableHeightVerticalPooledViewPositionProvider::HeightOf(const TPooledViewItems& items, int index)
{
    // An index outside the list makes at throw; a null entry fails the cast and ends in the
    // exception below.
    const auto* item = dynamic_cast<const IPooledViewVariableHeightDataItem*>(items.at(static_cast<std::size_t>(index)).get());
    if (!item)
    {
        throw std::invalid_argument("Data item must implement IPooledViewVariableHeightDataItem interface");
    }
    return item->Height();
}

float CVariableHeightVerticalPooledViewPositionProvider::GetHeightSoFar(int index, const TPooledViewItems& items) const
{
    // Spacing is left out here and added by the caller; entry 0 gives 0.
    float height = 0;
    for (int below = 0; below < index; ++below)
    {
        height += HeightOf(items, below);
    }
    return height;
}

vec3 CVariableHeightVerticalPooledViewPositionProvider::GetLocalPivotPosition(int index, const TPooledViewItems& items)
{
    float height = HeightOf(items, index);
    // With heights 40, 60 and 100 and spacing 10, entry 2 has its middle at 100 + 50 + 20 = 170
    // above the bottom padding.
    float y = ContentRect().Min.y + _padding._bottom + GetHeightSoFar(index, items) + height / 2 + _spacing * static_cast<float>(index);
    return {0, y, 0};
}

vec3 CVariableHeightVerticalPooledViewPositionProvider::GetMinVertexLocalPosition(int index, const TPooledViewItems& items)
{
    return GetLocalPivotPosition(index, items) + vec3(-_cellWidth / 2, HeightOf(items, index) / 2, 0);
}

vec3 CVariableHeightVerticalPooledViewPositionProvider::GetMaxVertexLocalPosition(int index, const TPooledViewItems& items)
{
    return GetLocalPivotPosition(index, items) + vec3(_cellWidth / 2, -HeightOf(items, index) / 2, 0);
}

REGISTER_COMPONENT(CVariableHeightVerticalPooledViewPositionProvider);

} // namespace OrvaneEngine
