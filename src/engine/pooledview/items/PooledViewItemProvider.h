#pragma once

#include "platform/content/Fields.h"
#include "platform/core/OrderedMap.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/pooledview/items/IPooledViewItemProvider.h"

#include <memory>
#include <vector>

namespace OrvaneEngine
{

namespace OrvaneFramework
{
class COrvaneInstantiator;
}

/// Makes a pooled list's item views as copies of a template under its own object, parks recycled ones and hands
/// them out again last in, first out. A view is free, bound to an entry, or being recycled for the entry it had;
/// an entry that comes back during its view's recycle gets that view back. Views are never destroyed here.
class CPooledViewItemProvider final : public Platform::CComponent, public IPooledViewItemProvider, public OrvaneFramework::IConstructable
{
public:
    using TViews = Platform::COrderedMap<const IPooledViewDataItem*, std::unique_ptr<CPooledViewObjectWithParts>>;

    void Inject(Platform::CContainer& container, OrvaneFramework::COrvaneInstantiator& orvaneInstantiator);
    void Construct() override;

    CPooledViewObjectWithParts& MakeItem(int index, const TPooledViewDataItem& dataItem) override;
    void DestroyItem(const TPooledViewDataItem& dataItem) override;
    void DestroyUnneeded(const TPooledViewItems& needed) override;
    CPooledViewObjectWithParts* ItemAtIndex(int index) override;
    CPooledViewObjectWithParts* ObjectWithData(const TPooledViewDataItem& dataItem) override;
    CPooledViewObjectWithParts* FirstObjectWhere(const std::function<bool(IPooledViewObject&)>& predicate) override;
    void ForceInstantRecycle() override;

    const TViews& UsedItems() const { return _usedItems; }
    std::size_t FreeCount() const { return _freeItems.size(); }
    std::size_t RecyclingCount() const { return _itemsBeingRecycled.Size(); }

private:
    std::unique_ptr<CPooledViewObjectWithParts> CreateView();
    void StartRecycle(const IPooledViewDataItem* dataItem);
    void ReturnToPool(const IPooledViewDataItem* dataItem);

    Platform::CRef<Platform::CObject> _template;
    std::vector<std::unique_ptr<CPooledViewObjectWithParts>> _freeItems;
    TViews _usedItems;
    TViews _itemsBeingRecycled;
    Platform::CServiceRef<OrvaneFramework::COrvaneInstantiator> _orvaneInstantiator;
    Platform::CServiceRef<Platform::CContainer> _container;

    AUTHORED_FIELDS(CPooledViewItemProvider, _template)
};

} // namespace OrvaneEngine
