#pragma once

#include <functional>

namespace OrvaneEngine
{

/// A component of a pooled list item: told once when the item is made, each time it is bound to a data item,
/// and each time it starts being parked.
class IPooledViewObjectPart
{
public:
    virtual ~IPooledViewObjectPart() = default;
    virtual void InitPooling() = 0;
    virtual void OnPoolUse() = 0;
    /// The part calls onComplete, when given, once it has done what parking needs.
    virtual void OnPoolRecycle(std::function<void()> onComplete) = 0;
};

} // namespace OrvaneEngine
