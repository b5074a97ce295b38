/*
 * Ties a scroll view to the pooled list beneath it. Init finds both, hands the data to the updater
 * and refreshes the list; from then on each scroll movement refreshes it again.
 */
#include "engine/pooledview/ScrollRectPooledView.h"

#include "platform/content/Template.h"
#include "platform/core/Log.h"
#include "platform/scene/Object.h"

namespace OrvaneEngine
{

using namespace Platform;

void CScrollRectPooledView::Init(IPooledViewDataProvider* dataProvider)
{
    ScrollRect = &Object().RequireComponent<CScrollRect>();
    _viewUpdater = Object().GetComponentInChildren<CPooledViewUpdater>(true);
    if (!_viewUpdater)
    {
        LogError("Missing CPooledViewUpdater in CPooledView hierararchy ({})", Object().Name());
        return;
    }
    _viewUpdater->Init(dataProvider);
    // Connected once for the component's life, however often the list is given new data.
    if (!_listening)
    {
        // The handler reads _viewUpdater when it fires, so after a repeated Init it drives the
        // updater found last.
        ScrollRect->ValueChanged.Connect(*this, [this](vec2) { _viewUpdater->UpdateView(); });
        _listening = true;
    }
    _viewUpdater->UpdateView();
}

REGISTER_COMPONENT(CScrollRectPooledView);

} // namespace OrvaneEngine
