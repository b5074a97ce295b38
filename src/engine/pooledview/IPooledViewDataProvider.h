#pragma once

#include "engine/pooledview/IPooledViewDataItem.h"

namespace OrvaneEngine
{

/// The entries a pooled list shows, in display order.
class IPooledViewDataProvider
{
public:
    virtual ~IPooledViewDataProvider() = default;
    virtual const TPooledViewItems& GetData() const = 0;
};

} // namespace OrvaneEngine
