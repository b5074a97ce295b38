/*
 * Keeps item views in three places: the free list, the map of bound views and the map of views
 * being recycled, both maps keyed by the entry's address. MakeItem takes a view from whichever
 * place fits and files it as bound. DestroyItem and DestroyUnneeded pass bound views to
 * StartRecycle, and ReturnToPool frees them once they report that they are done. Inject and
 * Construct must come before the first MakeItem, which may have to copy the template.
 */
#include "engine/pooledview/items/PooledViewItemProvider.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "engine/lifecycle/instantiation/OrvaneInstantiator.h"

#include <stdexcept>
#include <unordered_set>

namespace OrvaneEngine
{

using namespace Platform;

void CPooledViewItemProvider::Inject(CContainer& container, OrvaneFramework::COrvaneInstantiator& orvaneInstantiator)
{
    _container = &container;
    _orvaneInstantiator = &orvaneInstantiator;
}

void CPooledViewItemProvider::Construct()
{
    if (!_template->GetComponent<IPooledViewObject>())
    {
        throw std::logic_error("The pooled view template " + _template->Name() + " has no IPooledViewObject");
    }
    _freeItems.clear();
    _usedItems.Clear();
    _itemsBeingRecycled.Clear();
}

CPooledViewObjectWithParts& CPooledViewItemProvider::MakeItem(int index, const TPooledViewDataItem& dataItem)
{
    const IPooledViewDataItem* key = dataItem.get();
    // A bound entry only gets its new index, without another Use. An entry listed twice therefore
    // shares one view, which keeps the index passed last.
    if (auto* used = _usedItems.Find(key))
    {
        (*used)->DataIndex = index;
        return **used;
    }
    // This view still holds the entry, so stopping the recycle is enough and Use is not called
    // again. Once it has left this map, a late completion makes ReturnToPool throw.
    if (auto* recycling = _itemsBeingRecycled.Find(key))
    {
        auto view = std::move(*recycling);
        _itemsBeingRecycled.Erase(key);
        view->Object->CancelRecycle();
        view->DataIndex = index;
        auto& result = *view;
        _usedItems.Insert(key, std::move(view));
        return result;
    }
    std::unique_ptr<CPooledViewObjectWithParts> view;
    if (!_freeItems.empty())
    {
        view = std::move(_freeItems.back());
        _freeItems.pop_back();
    }
    else
    {
        view = CreateView();
    }
    auto& result = *view;
    _usedItems.Insert(key, std::move(view));
    result.DataIndex = index;
    result.Data = dataItem;
    result.Object->Use(dataItem);
    // Parts are told after Use, so they find the view already bound.
    for (auto* part : result.Parts)
    {
        part->OnPoolUse();
    }
    return result;
}

std::unique_ptr<CPooledViewObjectWithParts> CPooledViewItemProvider::CreateView()
{
    CObject& copy = _orvaneInstantiator->Instantiate(*_template, &Object(), _container.Get());
    auto view = std::make_unique<CPooledViewObjectWithParts>();
    view->Object = copy.GetComponent<IPooledViewObject>();
    view->Parts = copy.GetComponentsInChildren<IPooledViewObjectPart>(true);
    for (auto* part : view->Parts)
    {
        // Runs once per copy, before its first Use.
        part->InitPooling();
    }
    return view;
}

void CPooledViewItemProvider::DestroyItem(const TPooledViewDataItem& dataItem)
{
    if (_usedItems.Contains(dataItem.get()))
    {
        StartRecycle(dataItem.get());
    }
}

void CPooledViewItemProvider::DestroyUnneeded(const TPooledViewItems& needed)
{
    std::unordered_set<const IPooledViewDataItem*> keep;
    for (const auto& item : needed)
    {
        keep.insert(item.get());
    }
    // Keys are gathered first because StartRecycle erases from the map this loop walks.
    std::vector<const IPooledViewDataItem*> unneeded;
    for (const auto& [key, view] : _usedItems)
    {
        if (!keep.contains(key))
        {
            unneeded.push_back(key);
        }
    }
    for (const auto* key : unneeded)
    {
        StartRecycle(key);
    }
}

void CPooledViewItemProvider::StartRecycle(const IPooledViewDataItem* dataItem)
{
    auto view = std::move(_usedItems.At(dataItem));
    _usedItems.Erase(dataItem);
    for (auto* part : view->Parts)
    {
        // Parts get an empty callback: only the object's own Recycle decides when the view becomes
        // free.
        part->OnPoolRecycle({});
    }
    IPooledViewObject* object = view->Object;
    // Filed before Recycle is called, because a view may complete inside that call, as
    // CTestUiPooledItem does, and ReturnToPool must find it here.
    _itemsBeingRecycled.Insert(dataItem, std::move(view));
    CRef<CComponent> self(*this);
    object->Recycle(
        [self, dataItem]
        {
            // A list that is gone has nothing to return the view to.
            if (self)
            {
                static_cast<CPooledViewItemProvider&>(*self).ReturnToPool(dataItem);
            }
        });
}

void CPooledViewItemProvider::ReturnToPool(const IPooledViewDataItem* dataItem)
{
    auto* recycling = _itemsBeingRecycled.Find(dataItem);
    if (!recycling)
    {
        throw std::logic_error("CancelRecycle was called, but Recycle completed anyway");
    }
    auto view = std::move(*recycling);
    _itemsBeingRecycled.Erase(dataItem);
    // Lets go of the entry, so a free view does not keep old data alive.
    view->Data.reset();
    _freeItems.push_back(std::move(view));
}

void CPooledViewItemProvider::ForceInstantRecycle()
{
    // Each pass takes out the first record, so the loop ends with the map empty. A view that also
    // called onComplete would be returned twice, and the second return throws.
    while (!_itemsBeingRecycled.Empty())
    {
        auto& [key, view] = _itemsBeingRecycled.AtIndex(0);
        view->Object->ForceInstantRecycle();
        ReturnToPool(key);
    }
}

CPooledViewObjectWithParts* CPooledViewItemProvider::ItemAtIndex(int index)
{
    // Compares the index given by the last MakeItem; views being recycled are not found.
    for (auto& [key, view] : _usedItems)
    {
        if (view->DataIndex == index)
        {
            return view.get();
        }
    }
    return nullptr;
}

CPooledViewObjectWithParts* CPooledViewItemProvider::ObjectWithData(const TPooledViewDataItem& dataItem)
{
    auto* found = _usedItems.Find(dataItem.get());
    return found ? found->get() : nullptr;
}

CPooledViewObjectWithParts* CPooledViewItemProvider::FirstObjectWhere(const std::function<bool(IPooledViewObject&)>& predicate)
{
    for (auto& [key, view] : _usedItems)
    {
        if (predicate(*view->Object))
        {
            return view.get();
        }
    }
    return nullptr;
}

REGISTER_COMPONENT(CPooledViewItemProvider);

} // namespace OrvaneEngine
