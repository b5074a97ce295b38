#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "engine/events/Event.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "game/ui/widgets/scroll/ScrollAreaRectElement.h"

#include <array>
#include <vector>

namespace Platform
{
class CRectTransform;
class CScrollRect;
struct SRect;
} // namespace Platform

namespace Morvik
{

/// Tells which marked elements of a scroll view have come into sight and which have left it: on every movement of
/// the view each element is tested against the viewport with its own threshold, and each entry and exit is told to
/// the element and raised as a named event with the element's id.
class CScrollAreaViewer final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    enum class AxisMode : int
    {
        None = 0,
        Vertical = 1,
        Horizontal = 2,
        Both = 3,
    };

    CScrollAreaViewer();

    void Initialize() override;
    /// Collects the elements again (the view's object and its active children, in hierarchy order) and reports every
    /// one of them afresh: hidden first, then seen when it is in view.
    void Refresh();

    /// The elements counted as in view, in the order they came into it.
    const std::vector<Platform::CRef<IScrollAreaRectElement>>& SeenElements() const { return _seenElements; }
    AxisMode GetAxisMode() const;

    /// A rectangle's world rectangle from its corners.
    static Platform::SRect WorldRect(const Platform::CRectTransform& rect);
    /// Whether an element's world rectangle meets its threshold against the viewport's.
    static bool MeetsThreshold(const Platform::SRect& view, const Platform::SRect& element, EContentVisibleMethodType method,
                               AxisMode axisMode);
    /// The share of the element inside the viewport along the scrolling axes.
    static float AxisOverlapRatio(const Platform::SRect& view, const Platform::SRect& element, AxisMode axisMode);
    /// Any overlap, shared edges included.
    static bool Touches(const Platform::SRect& view, const Platform::SRect& element);

    OrvaneEngine::CEvent<EScrollRectElementId> OnSeen;
    OrvaneEngine::CEvent<EScrollRectElementId> OnHidden;

private:
    void OnScrolled(Platform::vec2 position);
    void Pass(Platform::vec2 position);
    void Hide(IScrollAreaRectElement& element);
    void See(IScrollAreaRectElement& element);
    bool IsSeen(const IScrollAreaRectElement& element) const;

    Platform::CRef<Platform::CScrollRect> _scrollRect;
    std::vector<Platform::CRef<IScrollAreaRectElement>> _allElements;
    std::vector<Platform::CRef<IScrollAreaRectElement>> _seenElements;
    Platform::vec2 _lastSeenPosition{0};
    bool _isDirty = true;
    bool _subscribed = false;

    AUTHORED_FIELDS(CScrollAreaViewer, _scrollRect)
};

} // namespace Morvik
