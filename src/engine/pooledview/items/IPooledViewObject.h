#pragma once

#include "platform/math/Math.h"
#include "engine/pooledview/IPooledViewDataItem.h"

#include <functional>

namespace Platform
{
class CObject;
}

namespace OrvaneEngine
{

/// An item view of a pooled list, written by the list's owner.
/// Use binds it to an entry and shows it. Recycle starts taking it out (it may animate) and calls onComplete once
/// when done. CancelRecycle stops a recycle under way because the same entry is wanted again: the view stays bound
/// and must not call onComplete. ForceInstantRecycle ends a recycle at once, without onComplete.
class IPooledViewObject
{
public:
    virtual ~IPooledViewObject() = default;
    virtual void Use(const TPooledViewDataItem& data) = 0;
    virtual void Recycle(std::function<void()> onComplete) = 0;
    virtual void ForceInstantRecycle() = 0;
    virtual void CancelRecycle() = 0;
    /// A position local to the list's content.
    virtual void SetPosition(Platform::vec3 position) = 0;
    virtual void SetParent(Platform::CObject& parent) = 0;
};

} // namespace OrvaneEngine
