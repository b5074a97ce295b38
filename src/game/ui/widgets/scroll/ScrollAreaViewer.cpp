/*
 * Tracks which elements of a scroll view are in sight and reports each change to the element first
 * and then through the viewer's own events. Refresh collects the elements and runs a pass; later
 * passes come from scrolling, once Initialize has subscribed. A pass compares world rectangles,
 * using the list of seen elements as its memory. The dirty flag makes a pass report elements
 * afresh even if nothing moved.
 */
#include "game/ui/widgets/scroll/ScrollAreaViewer.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/events/ScrollRect.h"

#include <algorithm>

namespace Morvik
{

REGISTER_COMPONENT(CScrollAreaViewer);

namespace
{

/// The overlap of two spans, never negative.
float SpanOverlap(float elementMin, float elementMax, float viewMin, float viewMax)
{
    return std::max(0.0f, std::min(elementMax, viewMax) - std::max(viewMin, elementMin));
}

} // namespace

CScrollAreaViewer::CScrollAreaViewer() : OnSeen("CScrollAreaViewer.OnSeen"), OnHidden("CScrollAreaViewer.OnHidden") {}

void CScrollAreaViewer::Initialize()
{
    // The flag keeps a repeated Initialize from connecting twice, which would run two passes per
    // scroll.
    if (!_subscribed && _scrollRect)
    {
        _scrollRect->ValueChanged.Connect(this, &CScrollAreaViewer::OnScrolled);
        _subscribed = true;
    }
    _lastSeenPosition = Platform::vec2(0);
    _isDirty = true;
}

void CScrollAreaViewer::Refresh()
{
    _isDirty = true;
    _allElements.clear();
    // Dropped without hidden reports here; the dirty pass below sends them for the active elements
    // it collects.
    _seenElements.clear();
    if (_scrollRect)
    {
        for (auto* element : _scrollRect->Object().GetComponentsInChildren<IScrollAreaRectElement>())
        {
            _allElements.emplace_back(element);
        }
    }
    Pass(_lastSeenPosition);
}

CScrollAreaViewer::AxisMode CScrollAreaViewer::GetAxisMode() const
{
    if (!_scrollRect)
    {
        return AxisMode::None;
    }
    // Combines the axes as bit flags, which relies on Both being the two values or-ed together.
    const int mode = (_scrollRect->Horizontal() ? static_cast<int>(AxisMode::Horizontal) : 0) |
                     (_scrollRect->Vertical() ? static_cast<int>(AxisMode::Vertical) : 0);
    return static_cast<AxisMode>(mode);
}

Platform::SRect CScrollAreaViewer::WorldRect(const Platform::CRectTransform& rect)
{
    const auto corners = rect.WorldCorners();
    // Corners 0 and 2 are diagonal opposites, so their difference is the size.
    return Platform::SRect{corners[0], corners[2] - corners[0]};
}

bool CScrollAreaViewer::Touches(const Platform::SRect& view, const Platform::SRect& element)
{
    return view.Min.x <= element.Max().x && element.Min.x <= view.Max().x && view.Min.y <= element.Max().y && element.Min.y <= view.Max().y;
}

float CScrollAreaViewer::AxisOverlapRatio(const Platform::SRect& view, const Platform::SRect& element, AxisMode axisMode)
{
    const float overlapX = SpanOverlap(element.Min.x, element.Max().x, view.Min.x, view.Max().x);
    const float overlapY = SpanOverlap(element.Min.y, element.Max().y, view.Min.y, view.Max().y);
    // An element 200 wide with 50 inside the view gives 0.25. The lower bound avoids dividing by
    // zero for an element with no width.
    const float ratioX = overlapX / std::max(element.Width(), 0.0001f);
    const float ratioY = overlapY / std::max(element.Height(), 0.0001f);
    switch (axisMode)
    {
    case AxisMode::Both:
        // The worse axis decides: 0.9 across and 0.3 down gives 0.3, which fails the half
        // threshold.
        return std::min(ratioX, ratioY);
    case AxisMode::Horizontal:
        return ratioX;
    case AxisMode::Vertical:
        return ratioY;
    case AxisMode::None:
        break;
    }
    // With no scrolling axis, any real overlap counts as complete, while a merely shared edge
    // gives 0.
    return overlapX > 0 && overlapY > 0 ? 1.0f : 0.0f;
}

bool CScrollAreaViewer::MeetsThreshold(const Platform::SRect& view, const Platform::SRect& element, EContentVisibleMethodType method,
                                       AxisMode axisMode)
{
    switch (method)
    {
    case EContentVisibleMethodType::Full:
        // Checks both axes whatever the scroll mode, so an element larger than the viewport never
        // qualifies.
        return element.Min.x >= view.Min.x && element.Min.y >= view.Min.y && element.Max().x <= view.Max().x &&
               element.Max().y <= view.Max().y;
    case EContentVisibleMethodType::Half:
        return AxisOverlapRatio(view, element, axisMode) >= 0.5f;
    case EContentVisibleMethodType::Start:
        break;
    }
    return Touches(view, element);
}

void CScrollAreaViewer::OnScrolled(Platform::vec2 position)
{
    Pass(position);
}

void CScrollAreaViewer::Pass(Platform::vec2 position)
{
    if (!_scrollRect)
    {
        return;
    }
    // Kept for Refresh to pass on; the visibility tests below work from the rectangles, not from
    // this value.
    _lastSeenPosition = position;
    const auto view = WorldRect(_scrollRect->Viewport());
    const auto axisMode = GetAxisMode();
    // A callback may destroy elements or refresh the viewer: walk a copy and test each entry before use.
    const auto elements = _allElements;
    for (const auto& reference : elements)
    {
        auto* element = reference.Get();
        if (!element)
        {
            continue;
        }
        auto* rect = element->ElementRect();
        if (rect && rect->Object().ActiveInHierarchy())
        {
            const auto bounds = WorldRect(*rect);
            // Read before Hide can drop the entry, so the tests below still know the earlier
            // state.
            const bool wasSeen = IsSeen(*element);
            const bool touches = Touches(view, bounds);
            // Leaving is looser than entering: a Half element appears at 50% but stays seen at
            // 10%, until it no longer touches the view. This avoids flicker around the threshold.
            if (_isDirty || (wasSeen && !touches))
            {
                Hide(*element);
            }
            if (!wasSeen && MeetsThreshold(view, bounds, element->VisibleMethodType(), axisMode))
            {
                See(*element);
            }
            else if (_isDirty && wasSeen && MeetsThreshold(view, bounds, element->VisibleMethodType(), axisMode))
            {
                // A refresh reports every element afresh, the ones that were in view too.
                See(*element);
            }
        }
        else if (IsSeen(*element))
        {
            Hide(*element);
        }
    }
    // Elements that are no longer collected leave the view, last seen first; dead ones leave without a report.
    std::erase_if(_seenElements, [](const auto& seen) { return !seen; });
    // Hide erases from the member list, so the loop walks a copy.
    const auto seenNow = _seenElements;
    for (auto it = seenNow.rbegin(); it != seenNow.rend(); ++it)
    {
        if (std::ranges::find(_allElements, *it) == _allElements.end())
        {
            if (auto* element = it->Get())
            {
                Hide(*element);
            }
        }
    }
    // Lowered at the end, so that the whole pass treats its elements as dirty.
    _isDirty = false;
}

void CScrollAreaViewer::Hide(IScrollAreaRectElement& element)
{
    // The list changes before the callbacks run, so they find the element already unseen; erasing
    // an absent one does nothing.
    std::erase_if(_seenElements, [&](const auto& seen) { return seen.Get() == &element; });
    element.OnHidden();
    OnHidden.Invoke(element.Id());
}

void CScrollAreaViewer::See(IScrollAreaRectElement& element)
{
    // Appending keeps the order of sighting, which Pass relies on when it walks backwards.
    _seenElements.emplace_back(&element);
    element.OnSeen();
    OnSeen.Invoke(element.Id());
}

bool CScrollAreaViewer::IsSeen(const IScrollAreaRectElement& element) const
{
    return std::ranges::any_of(_seenElements, [&](const auto& seen) { return seen.Get() == &element; });
}

} // namespace Morvik
