#pragma once

#include "platform/math/Math.h"
#include "engine/pooledview/IPooledViewDataItem.h"

namespace OrvaneEngine
{

/// Says which entries of a pooled list overlap its viewport.
class IPooledViewVisibilityChecker
{
public:
    virtual ~IPooledViewVisibilityChecker() = default;
    virtual bool ShouldBeVisible(int index, const TPooledViewItems& items, Platform::vec3 offset) = 0;
    virtual bool ShouldBeFullyVisible(int index, const TPooledViewItems& items, Platform::vec3 offset) = 0;
};

} // namespace OrvaneEngine
