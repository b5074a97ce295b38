#pragma once

#include "platform/scene/Component.h"
#include "engine/pooledview/IPooledViewContentSizeSetter.h"
#include "engine/pooledview/IPooledViewDataProvider.h"
#include "engine/pooledview/IPooledViewVisibilityChecker.h"
#include "engine/pooledview/items/IPooledViewItemProvider.h"
#include "engine/pooledview/layouts/IPooledViewPositionProvider.h"

namespace OrvaneEngine
{

/// Drives a pooled list: finds the list's parts on its object and below, and on each update recycles the views
/// of entries that left the data, sizes the content, and gives each visible entry a view at its place.
class CPooledViewUpdater : public Platform::CComponent
{
public:
    void Init(IPooledViewDataProvider* dataProvider);
    void SetDataProvider(IPooledViewDataProvider* provider);
    void InitComponents();
    virtual void UpdateView();
    void ForceInstantRecycle() { ItemProvider->ForceInstantRecycle(); }
    template <class T>
    T* FirstItemWhere(const std::function<bool(T&)>& predicate)
    {
        return ItemProvider->FirstItemWhere<T>(predicate);
    }

    IPooledViewDataProvider* DataProvider = nullptr;
    IPooledViewItemProvider* ItemProvider = nullptr;
    IPooledViewVisibilityChecker* VisibilityChecker = nullptr;
    IPooledViewContentSizeSetter* ContentSizeSetter = nullptr;
    IPooledViewPositionProvider* PositionProvider = nullptr;

protected:
    /// One update; views are placed at their pivots unless the subclass lets them place themselves.
    void RunUpdate(bool setPositions);
};

/// An updater whose views place themselves.
class CPooledViewUpdaterWithoutPositionSetting final : public CPooledViewUpdater
{
public:
    void UpdateView() override { RunUpdate(false); }
};

} // namespace OrvaneEngine
