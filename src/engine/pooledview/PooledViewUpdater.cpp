/*
 * Brings the views of a pooled list in line with its data. Init stores the data provider and then
 * looks up the layout, the view source, the visibility test and the content sizer on the object
 * and its children. Both updater classes do their work in RunUpdate, which dereferences these
 * parts, so they must be in place before the first update.
 */
#include "engine/pooledview/PooledViewUpdater.h"

#include "platform/content/Template.h"
#include "platform/core/Log.h"
#include "platform/scene/Object.h"

namespace OrvaneEngine
{

using namespace Platform;

namespace PooledViewUpdaterDetail
{

void LogMissing(const CComponent& component, const char* message)
{
    LogError("{} ({})", message, component.Object().Name());
}

} // namespace PooledViewUpdaterDetail

void CPooledViewUpdater::Init(IPooledViewDataProvider* dataProvider)
{
    // Stored first, because InitComponents passes DataProvider on to the content sizer.
    SetDataProvider(dataProvider);
    InitComponents();
}

void CPooledViewUpdater::SetDataProvider(IPooledViewDataProvider* provider)
{
    DataProvider = provider;
    if (!DataProvider)
    {
        PooledViewUpdaterDetail::LogMissing(*this, "dataProvider is null");
    }
}

void CPooledViewUpdater::InitComponents()
{
    using PooledViewUpdaterDetail::LogMissing;
    PositionProvider = Object().GetComponentInChildren<IPooledViewPositionProvider>(true);
    if (!PositionProvider)
    {
        LogMissing(*this, "Missing IPooledViewPositionProvider in CPooledViewItemProvider hierararchy");
    }
    ItemProvider = Object().GetComponentInChildren<IPooledViewItemProvider>(true);
    if (!ItemProvider)
    {
        LogMissing(*this, "Missing IPooledViewItemProvider in CPooledViewUpdater hierararchy");
    }
    VisibilityChecker = Object().GetComponentInChildren<IPooledViewVisibilityChecker>(true);
    if (!VisibilityChecker)
    {
        LogMissing(*this, "Missing IPooledViewVisibilityChecker in CPooledViewUpdater hierararchy");
    }
    ContentSizeSetter = Object().GetComponentInChildren<IPooledViewContentSizeSetter>(true);
    if (!ContentSizeSetter)
    {
        LogMissing(*this, "Missing IPooledViewContentSizeSetter in CPooledViewUpdater hierararchy");
        return;
    }
    ContentSizeSetter->SetDataProvider(DataProvider);
}

void CPooledViewUpdater::UpdateView()
{
    RunUpdate(true);
}

void CPooledViewUpdater::RunUpdate(bool setPositions)
{
    // A copy: views told to recycle or bind may change the data as they go.
    const TPooledViewItems needed = DataProvider->GetData();
    // Done apart from the loop below, which visits only entries still in the data and so would
    // never reach the view of one that has left.
    ItemProvider->DestroyUnneeded(needed);
    // Sizing comes before the loop so that visibility and positions are worked out against the
    // content's new size.
    ContentSizeSetter->SetContentSize();
    for (int index = 0; index < static_cast<int>(needed.size()); ++index)
    {
        const auto& item = needed[static_cast<std::size_t>(index)];
        if (VisibilityChecker->ShouldBeVisible(index, needed, vec3(0)))
        {
            // Called for each visible entry on every update, not only when it comes into view, so
            // the item provider must cope with an entry that already has a view.
            auto& view = ItemProvider->MakeItem(index, item);
            if (setPositions)
            {
                view.Object->SetPosition(PositionProvider->GetLocalPivotPosition(index, needed));
            }
        }
        else
        {
            // Also reached by entries that were hidden all along, so the item provider must accept
            // one that has no view.
            ItemProvider->DestroyItem(item);
        }
    }
}

REGISTER_COMPONENT(CPooledViewUpdater);
REGISTER_COMPONENT(CPooledViewUpdaterWithoutPositionSetting);

} // namespace OrvaneEngine
