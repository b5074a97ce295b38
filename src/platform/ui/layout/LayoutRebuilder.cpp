/*
 * Collects requests for layout and carries them out together, outermost first. A mark climbs from
 * the changed rectangle to the topmost group whose layout it can affect, and that root is queued
 * once. RebuildPending empties the queue and runs four passes per root, while
 * ForceRebuildImmediate runs them at once for a given root and leaves the queue alone. Both raise
 * a shared flag that makes marks coming from the layout's own changes be ignored.
 */
#include "platform/ui/layout/LayoutRebuilder.h"

#include "platform/core/Log.h"
#include "platform/core/Sort.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/scene/Object.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/layout/LayoutElement.h"

namespace Platform
{

namespace
{

struct SRebuildState
{
    // Held through references that are checked again before use, as a rectangle may be gone by the
    // time the queue is run.
    std::vector<CRef<CRectTransform>> Pending;
    bool Rebuilding = false;
};

SRebuildState& RebuildState()
{
    static SRebuildState state;
    return state;
}

// Returns the enabled components that implement T, in component order. The cast is made at run
// time because the layout interfaces are not themselves components.
template <class T>
std::vector<T*> EnabledOf(const CObject& object)
{
    std::vector<T*> found;
    for (std::size_t i = 0; i < object.ComponentCount(); ++i)
    {
        auto& component = object.ComponentAt(i);
        if (auto* match = dynamic_cast<T*>(&component); match && component.IsEnabled())
        {
            found.push_back(match);
        }
    }
    return found;
}

bool HasGroup(const CObject& object)
{
    return object.ActiveInHierarchy() && !EnabledOf<ILayoutGroup>(object).empty();
}

void ApplyLayout(ILayoutController& controller, bool horizontal)
{
    if (horizontal)
    {
        controller.SetLayoutHorizontal();
    }
    else
    {
        controller.SetLayoutVertical();
    }
}

/// Sizes, children first, following only objects that lay out their children. A child's own size fitter sizes it as
/// soon as its content is measured, so a group that leaves that size to the child places its siblings by the new one.
void CalculateLayout(CRectTransform& rect, bool horizontal, bool inGroup = false)
{
    CObject& object = rect.Object();
    if (!object.ActiveInHierarchy())
    {
        return;
    }
    if (!EnabledOf<ILayoutGroup>(object).empty())
    {
        for (auto* child : object.Children())
        {
            if (auto* childRect = child->GetComponent<CRectTransform>())
            {
                CalculateLayout(*childRect, horizontal, true);
            }
        }
    }
    // Runs after the children, because a group's totals are built from the answers they have just
    // worked out.
    for (auto* element : EnabledOf<ILayoutElement>(object))
    {
        if (horizontal)
        {
            element->CalculateLayoutInputHorizontal();
        }
        else
        {
            element->CalculateLayoutInputVertical();
        }
    }
    // The root's own fitter is left to ControlLayout, which runs right after this pass.
    if (inGroup)
    {
        for (auto* fitter : EnabledOf<ILayoutSelfController>(object))
        {
            ApplyLayout(*fitter, horizontal);
        }
    }
}

/// Sizes and places, parents first; a size fitter before a group on the same object.
void ControlLayout(CRectTransform& rect, bool horizontal)
{
    CObject& object = rect.Object();
    if (!object.ActiveInHierarchy())
    {
        return;
    }
    auto controllers = EnabledOf<ILayoutController>(object);
    // The descent ends at an object that controls nothing; layouts below it are roots of their own
    // when marked.
    if (controllers.empty())
    {
        return;
    }
    for (auto* controller : controllers)
    {
        // The fitter goes first because a group shares out its rectangle's current size, and would
        // otherwise use the old one.
        if (dynamic_cast<ILayoutSelfController*>(controller))
        {
            ApplyLayout(*controller, horizontal);
        }
    }
    for (auto* controller : controllers)
    {
        if (!dynamic_cast<ILayoutSelfController*>(controller))
        {
            ApplyLayout(*controller, horizontal);
        }
    }
    for (auto* child : object.Children())
    {
        if (auto* childRect = child->GetComponent<CRectTransform>())
        {
            ControlLayout(*childRect, horizontal);
        }
    }
}

// Widths are fully settled before heights are measured, because a height may depend on the width:
// wrapped text, or a flexible grid's row count. Swapping the middle two calls would measure
// heights against old widths.
void Rebuild(CRectTransform& root)
{
    CalculateLayout(root, true);
    ControlLayout(root, true);
    CalculateLayout(root, false);
    ControlLayout(root, false);
}

} // namespace

void CLayoutRebuilder::MarkLayoutForRebuild(CRectTransform& rect)
{
    auto& state = RebuildState();
    // Placing children changes rectangles, and groups answer such a change by marking themselves.
    // Without this check a rebuild would keep queuing the next one. Marks made by other code
    // during a rebuild are dropped too.
    if (state.Rebuilding || !rect.IsAlive())
    {
        return;
    }
    CRectTransform* root = &rect;
    // Climbs while the parent is an active group: for a text in a row inside a column, the column
    // becomes the root, since a new text size can move everything in both.
    for (CObject* parent = rect.Object().Parent(); parent && HasGroup(*parent); parent = parent->Parent())
    {
        auto* parentRect = parent->GetComponent<CRectTransform>();
        if (!parentRect)
        {
            break;
        }
        root = parentRect;
    }
    // No enabled controller on the root means there is no layout to run, so nothing is queued.
    if (EnabledOf<ILayoutController>(root->Object()).empty())
    {
        return;
    }
    for (const auto& pending : state.Pending)
    {
        if (pending.Get() == root)
        {
            return;
        }
    }
    state.Pending.emplace_back(root);
}

void CLayoutRebuilder::ForceRebuildImmediate(CRectTransform& root)
{
    auto& state = RebuildState();
    // The earlier value is put back rather than false, so a call made from within another rebuild
    // does not end that one's protection. It is restored on failure as well, or later marks would
    // be ignored.
    bool wasRebuilding = state.Rebuilding;
    state.Rebuilding = true;
    try
    {
        Rebuild(root);
    }
    catch (...)
    {
        state.Rebuilding = wasRebuilding;
        throw;
    }
    state.Rebuilding = wasRebuilding;
}

void CLayoutRebuilder::RebuildPending()
{
    auto& state = RebuildState();
    std::vector<CRef<CRectTransform>> pending;
    // Takes the whole queue at once; marks accepted after this call wait for the next one.
    pending.swap(state.Pending);
    // Outer layouts first: an outer one may resize an inner one that was marked as well.
    std::vector<std::pair<int, CRectTransform*>> ordered;
    for (const auto& ref : pending)
    {
        // Entries that are gone or inactive are discarded, not put back in the queue.
        if (auto* rect = ref.Get(); rect && rect->Object().ActiveInHierarchy())
        {
            // Counts ancestors: an object without a parent has depth 0, its grandchild 2. Roots of
            // equal depth keep the order in which they were marked, thanks to the stable sort.
            int depth = 0;
            for (CObject* parent = rect->Object().Parent(); parent; parent = parent->Parent())
            {
                ++depth;
            }
            ordered.emplace_back(depth, rect);
        }
    }
    StableSort(ordered, [](const auto& a, const auto& b) { return a.first < b.first; });
    state.Rebuilding = true;
    for (auto& [depth, rect] : ordered)
    {
        // Caught per root, so one failing layout is logged and the rest still run;
        // ForceRebuildImmediate passes the exception on to its caller instead.
        try
        {
            Rebuild(*rect);
        }
        catch (...)
        {
            LogCurrentException("UI layout of " + rect->Object().Name());
        }
    }
    state.Rebuilding = false;
}

std::size_t CLayoutRebuilder::PendingCount()
{
    // Counts queued roots, not marks, and includes entries that the next run will discard.
    return RebuildState().Pending.size();
}

} // namespace Platform
