#pragma once

#include "engine/pooledview/IPooledViewDataItem.h"
#include "engine/pooledview/items/IPooledViewObject.h"
#include "engine/pooledview/items/IPooledViewObjectPart.h"

#include <functional>
#include <vector>

namespace OrvaneEngine
{

/// An item view with the parts that hear of its pooling, and where its entry stood in the last update.
struct CPooledViewObjectWithParts
{
    int DataIndex = 0;
    IPooledViewObject* Object = nullptr;
    /// The entry the view is bound to or being recycled from; kept alive so that no other entry takes its place.
    TPooledViewDataItem Data;
    std::vector<IPooledViewObjectPart*> Parts;
};

/// Makes, reuses and recycles the item views of a pooled list.
class IPooledViewItemProvider
{
public:
    virtual ~IPooledViewItemProvider() = default;
    /// The view bound to the entry, made or reused as needed.
    virtual CPooledViewObjectWithParts& MakeItem(int index, const TPooledViewDataItem& dataItem) = 0;
    /// Starts recycling the entry's view, when it has one.
    virtual void DestroyItem(const TPooledViewDataItem& dataItem) = 0;
    /// Starts recycling every view whose entry is not among the needed ones.
    virtual void DestroyUnneeded(const TPooledViewItems& needed) = 0;
    virtual CPooledViewObjectWithParts* ItemAtIndex(int index) = 0;
    virtual CPooledViewObjectWithParts* ObjectWithData(const TPooledViewDataItem& dataItem) = 0;
    /// The first bound view that passes the test, in the order the views were bound.
    virtual CPooledViewObjectWithParts* FirstObjectWhere(const std::function<bool(IPooledViewObject&)>& predicate) = 0;
    /// Ends every recycle under way at once.
    virtual void ForceInstantRecycle() = 0;

    /// The first bound view of the given class that passes the test.
    template <class T>
    T* FirstItemWhere(const std::function<bool(T&)>& predicate)
    {
        auto* found = FirstObjectWhere(
            [&](IPooledViewObject& object)
            {
                auto* typed = dynamic_cast<T*>(&object);
                return typed && predicate(*typed);
            });
        return found ? dynamic_cast<T*>(found->Object) : nullptr;
    }
};

} // namespace OrvaneEngine
