/*
 * Stacks the active children downwards from the top edge of its own rectangle. Construct takes the
 * list of children once, and RefreshLayout, which the owner calls, sorts and places them.
 */
#include "engine/widgets/UiVerticalLayout.h"

#include "platform/content/Template.h"
#include "platform/core/Sort.h"
#include "platform/scene/Object.h"

namespace OrvaneEngine
{

using namespace Platform;

void CUiVerticalLayout::Construct()
{
    _rectTransform = &CRectTransform::Of(Object());
    _children.clear();
    for (auto* child : Object().Children())
    {
        _children.emplace_back(&CRectTransform::Of(*child));
    }
    Resort();
}

void CUiVerticalLayout::Resort()
{
    StableSort(_children, [](const auto& a, const auto& b) { return a->Object().SiblingIndex() < b->Object().SiblingIndex(); });
}

void CUiVerticalLayout::RefreshLayout()
{
    // Sibling order may have changed since the last call.
    Resort();
    SRect rect = _rectTransform->Rect();
    // The top edge in local space: height 100 with Min.y -50 starts at 50.
    float current = rect.Height() + rect.Min.y;
    for (const auto& child : _children)
    {
        if (!child->Object().ActiveSelf())
        {
            continue;
        }
        float height = child->Rect().Height();
        auto& transform = child->Object().Transform();
        vec3 position = transform.LocalPosition();
        // Its top edge on the current line.
        position.y = current - height * (1 - child->Pivot().y);
        transform.SetLocalPosition(position);
        // With spacing 5, a centred child 20 high sits at 40 and the next top edge is 25.
        current -= height + _spacing;
    }
}

REGISTER_COMPONENT(CUiVerticalLayout);

} // namespace OrvaneEngine
