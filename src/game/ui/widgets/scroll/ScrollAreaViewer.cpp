#include "game/ui/widgets/scroll/ScrollAreaViewer.h"

#include "platform/content/Template.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/events/ScrollRect.h"

namespace Morvik
{

REGISTER_COMPONENT(CScrollAreaViewer);

CScrollAreaViewer::CScrollAreaViewer() : OnSeen("CScrollAreaViewer.OnSeen"), OnHidden("CScrollAreaViewer.OnHidden") {}

void CScrollAreaViewer::Initialize()
{
    // PENDING: the scroll subscription and the passes over the elements.
    _lastSeenPosition = Platform::vec2(0);
    _isDirty = true;
}

void CScrollAreaViewer::Refresh()
{
    // PENDING: collecting the elements and reporting them.
    _isDirty = true;
}

CScrollAreaViewer::AxisMode CScrollAreaViewer::GetAxisMode() const
{
    // PENDING: the scroll view's axes.
    return AxisMode::None;
}

Platform::SRect CScrollAreaViewer::WorldRect(const Platform::CRectTransform& rect)
{
    const auto corners = rect.WorldCorners();
    return Platform::SRect{corners[0], corners[2] - corners[0]};
}

bool CScrollAreaViewer::MeetsThreshold(const Platform::SRect&, const Platform::SRect&, EContentVisibleMethodType, AxisMode)
{
    // PENDING: the three thresholds.
    return false;
}

float CScrollAreaViewer::AxisOverlapRatio(const Platform::SRect&, const Platform::SRect&, AxisMode)
{
    // PENDING: the overlap along the scrolling axes.
    return 0;
}

bool CScrollAreaViewer::Touches(const Platform::SRect& view, const Platform::SRect& element)
{
    return view.Min.x <= element.Max().x && element.Min.x <= view.Max().x && view.Min.y <= element.Max().y && element.Min.y <= view.Max().y;
}

void CScrollAreaViewer::OnScrolled(Platform::vec2 position)
{
    Pass(position);
}

void CScrollAreaViewer::Pass(Platform::vec2 position)
{
    // PENDING: testing the elements against the viewport.
    _lastSeenPosition = position;
    _isDirty = false;
}

void CScrollAreaViewer::Hide(IScrollAreaRectElement& element)
{
    element.OnHidden();
    OnHidden.Invoke(element.Id());
}

void CScrollAreaViewer::See(IScrollAreaRectElement& element)
{
    element.OnSeen();
    OnSeen.Invoke(element.Id());
}

bool CScrollAreaViewer::IsSeen(const IScrollAreaRectElement&) const
{
    // PENDING: membership of the seen list.
    return false;
}

} // namespace Morvik
