#pragma once

#include "platform/math/Math.h"
#include "platform/ui/layout/LayoutGroup.h"
#include "engine/pooledview/IPooledViewDataItem.h"

namespace OrvaneEngine
{

/// The layout of a pooled list: where each entry's view goes and where its corners lie. The min vertex is an
/// item's top-left corner, the max vertex its bottom-right one; local positions are in the content's space.
class IPooledViewPositionProvider
{
public:
    virtual ~IPooledViewPositionProvider() = default;
    virtual const Platform::SPadding& Padding() const = 0;
    virtual Platform::vec3 GetLocalPivotPosition(int index, const TPooledViewItems& items) = 0;
    virtual Platform::vec3 GetMinVertexLocalPosition(int index, const TPooledViewItems& items) = 0;
    virtual Platform::vec3 GetMaxVertexLocalPosition(int index, const TPooledViewItems& items) = 0;
    virtual Platform::vec3 GetMinVertexWorldPosition(int index, const TPooledViewItems& items) = 0;
    virtual Platform::vec3 GetMaxVertexWorldPosition(int index, const TPooledViewItems& items) = 0;
};

} // namespace OrvaneEngine
