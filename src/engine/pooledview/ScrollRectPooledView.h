#pragma once

#include "platform/core/lifetime/Ref.h"
#include "platform/scene/Component.h"
#include "platform/ui/events/ScrollRect.h"
#include "engine/pooledview/PooledViewUpdater.h"

namespace OrvaneEngine
{

/// A pooled list on a scroll view: the list updates on every movement of the scroll view, and on request after
/// its owner changes the data.
class CScrollRectPooledView final : public Platform::CComponent
{
public:
    void Init(IPooledViewDataProvider* dataProvider);
    void UpdateView() { _viewUpdater->UpdateView(); }
    CPooledViewUpdater& Updater() const { return *_viewUpdater; }

    Platform::CRef<Platform::CScrollRect> ScrollRect;

private:
    Platform::CRef<CPooledViewUpdater> _viewUpdater;
    bool _listening = false;
};

} // namespace OrvaneEngine
