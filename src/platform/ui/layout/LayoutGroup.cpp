/*
 * Gathers the children that take part in a layout, totals their sizes, and shares out the group's
 * rectangle among them. The horizontal calculate pass fills the child list, and the other passes
 * reuse it. For each axis, CalculateAlongAxis stores the totals that SetChildrenAlongAxis later
 * compares with the real size, so it must run first. Both get child sizes from ChildSizes, which
 * keeps measuring and placing in agreement. Rows and columns share this code and differ only in
 * the vertical flag.
 */
#include "platform/ui/layout/LayoutGroup.h"

#include "platform/scene/Object.h"
#include "platform/ui/layout/LayoutRebuilder.h"

namespace Platform
{

void CLayoutGroup::SetPadding(const SPadding& padding)
{
    _padding = padding;
    SetDirty();
}

void CLayoutGroup::SetChildAlignment(EAlignment alignment)
{
    _childAlignment = alignment;
    SetDirty();
}

void CLayoutGroup::CalculateLayoutInputHorizontal()
{
    // Rebuilt only here, so a child added, hidden or set to ignore layout has its effect from the
    // next horizontal pass.
    _children.clear();
    for (auto* child : Object().Children())
    {
        if (!child->ActiveInHierarchy())
        {
            continue;
        }
        auto* rect = child->GetComponent<CRectTransform>();
        if (rect && !LayoutUtility::IgnoresLayout(*rect))
        {
            _children.push_back(rect);
        }
    }
}

void CLayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis)
{
    _totalMin[axis] = totalMin;
    _totalPreferred[axis] = totalPreferred;
    _totalFlexible[axis] = totalFlexible;
}

float CLayoutGroup::AlignmentOnAxis(int axis) const
{
    return AlignmentFractions(_childAlignment)[axis];
}

float CLayoutGroup::StartOffset(int axis, float requiredSpace) const
{
    float required = requiredSpace + (axis == 0 ? _padding.Horizontal() : _padding.Vertical());
    float available = Rect().Size()[axis];
    float surplus = available - required;
    // The surplus is shifted by the alignment: in a width of 200 with padding 10 on both sides,
    // content of 100 leaves 80, so centred it starts at 10 + 40 = 50. Content that is too large
    // gives a negative surplus and, unless aligned to the start, begins before the padding.
    return (axis == 0 ? _padding._left : _padding._top) + surplus * AlignmentOnAxis(axis);
}

void CLayoutGroup::SetChildAlongAxis(CRectTransform& child, int axis, float position, std::optional<float> size) const
{
    // Setting the inset also sets a size, so a child without a given one is passed its own again.
    float childSize = size ? *size : child.SizeDelta()[axis];
    child.SetInsetAndSizeFromParentEdge(axis == 0 ? ERectEdge::Left : ERectEdge::Top, position, childSize);
}

void CLayoutGroup::SetDirty()
{
    if (auto* rect = Object().GetComponent<CRectTransform>())
    {
        CLayoutRebuilder::MarkLayoutForRebuild(*rect);
    }
}

void CLinearLayoutGroup::SetSpacing(float spacing)
{
    _spacing = spacing;
    SetDirty();
}

void CLinearLayoutGroup::SetChildControlSize(bool width, bool height)
{
    _childControlWidth = width;
    _childControlHeight = height;
    SetDirty();
}

void CLinearLayoutGroup::SetChildForceExpand(bool width, bool height)
{
    _childForceExpandWidth = width;
    _childForceExpandHeight = height;
    SetDirty();
}

void CLinearLayoutGroup::ChildSizes(const CRectTransform& child, int axis, bool control, bool expand, float& min, float& preferred,
                                    float& flexible) const
{
    if (control)
    {
        min = LayoutUtility::MinSize(child, axis);
        preferred = LayoutUtility::PreferredSize(child, axis);
        flexible = LayoutUtility::FlexibleSize(child, axis);
    }
    else
    {
        // A child that keeps its own size is measured by it, with no range to shrink or grow in.
        min = child.SizeDelta()[axis];
        preferred = min;
        flexible = 0;
    }
    if (expand)
    {
        // Gives each child a weight of at least 1, so those without flexible size get a share too;
        // larger weights stay.
        flexible = std::max(flexible, 1.0f);
    }
}

void CLinearLayoutGroup::CalculateAlongAxis(int axis, bool vertical)
{
    float padding = axis == 0 ? _padding.Horizontal() : _padding.Vertical();
    bool control = axis == 0 ? _childControlWidth : _childControlHeight;
    bool expand = axis == 0 ? _childForceExpandWidth : _childForceExpandHeight;
    float totalMin = padding;
    float totalPreferred = padding;
    float totalFlexible = 0;
    // A row measures its height by its tallest child, and its width by the sum of all.
    bool acrossAxis = vertical != (axis == 1);
    const auto& children = Children();
    for (auto* child : children)
    {
        float min = 0;
        float preferred = 0;
        float flexible = 0;
        ChildSizes(*child, axis, control, expand, min, preferred, flexible);
        if (acrossAxis)
        {
            // Padding is added per child because the largest child decides, not the sum.
            totalMin = std::max(min + padding, totalMin);
            totalPreferred = std::max(preferred + padding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        }
        else
        {
            totalMin += min + _spacing;
            totalPreferred += preferred + _spacing;
            totalFlexible += flexible;
        }
    }
    if (!acrossAxis && !children.empty())
    {
        // Each child added a spacing, one more than there are gaps: three children of 50 with
        // spacing 10 and padding 20 total 20 + 180 - 10 = 190. An empty group added none, so
        // nothing is taken off.
        totalMin -= _spacing;
        totalPreferred -= _spacing;
    }
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void CLinearLayoutGroup::SetChildrenAlongAxis(int axis, bool vertical)
{
    float size = Rect().Size()[axis];
    bool control = axis == 0 ? _childControlWidth : _childControlHeight;
    bool expand = axis == 0 ? _childForceExpandWidth : _childForceExpandHeight;
    float alignment = AlignmentOnAxis(axis);
    bool acrossAxis = vertical != (axis == 1);
    // A copy, so that reversing it leaves the collected order alone for the other passes.
    std::vector<CRectTransform*> children = Children();
    if (_reverseArrangement)
    {
        std::reverse(children.begin(), children.end());
    }
    float padding = axis == 0 ? _padding.Horizontal() : _padding.Vertical();
    if (acrossAxis)
    {
        float inner = size - padding;
        for (auto* child : children)
        {
            float min = 0;
            float preferred = 0;
            float flexible = 0;
            ChildSizes(*child, axis, control, expand, min, preferred, flexible);
            // With 100 inside the padding, a child with minimum 40 and preferred 80 gets 80, or
            // the full 100 if it is flexible. With only 30 inside it still gets 40 and sticks out.
            // Taking the larger value for the upper bound keeps it from falling below the lower
            // one, which clamp requires.
            float required = std::clamp(inner, min, flexible > 0 ? std::max(min, size) : std::max(min, preferred));
            float start = StartOffset(axis, required);
            if (control)
            {
                SetChildAlongAxis(*child, axis, start, required);
            }
            else
            {
                // The child keeps its size and is aligned within its cell: 40 wide in a cell of
                // 100, centred, it moves in by 30.
                float offsetInCell = (required - child->SizeDelta()[axis]) * alignment;
                SetChildAlongAxis(*child, axis, start + offsetInCell);
            }
        }
        return;
    }
    float position = axis == 0 ? _padding._left : _padding._top;
    float flexibleShare = 0;
    float totalMin = axis == 0 ? MinWidth() : MinHeight();
    float totalPreferred = axis == 0 ? PreferredWidth() : PreferredHeight();
    float totalFlexible = axis == 0 ? FlexibleWidth() : FlexibleHeight();
    float surplus = size - totalPreferred;
    if (surplus > 0)
    {
        // Nothing can stretch, so the whole line moves by the alignment instead. StartOffset adds
        // the padding itself, hence it is taken out of the total here.
        if (totalFlexible == 0)
        {
            position = StartOffset(axis, totalPreferred - padding);
        }
        else
        {
            // Room per unit of weight: a surplus of 60 over a total weight of 3 gives 20, so a
            // child of weight 2 grows by 40.
            flexibleShare = surplus / totalFlexible;
        }
    }
    // Between the minimum and the preferred sizes when the space is short of the preferred total.
    float minToPreferred = 0;
    // Equal totals would divide by zero; the factor can stay 0, since each child's minimum then
    // equals its preferred size.
    if (totalMin != totalPreferred)
    {
        // With totals of 100 and 200 and a size of 150 the factor is 0.5, so a child ranging from
        // 20 to 60 gets 40. Below the minimum total it stays 0, and children overflow rather than
        // shrink further.
        minToPreferred = std::clamp((size - totalMin) / (totalPreferred - totalMin), 0.0f, 1.0f);
    }
    for (auto* child : children)
    {
        float min = 0;
        float preferred = 0;
        float flexible = 0;
        ChildSizes(*child, axis, control, expand, min, preferred, flexible);
        float childSize = min + (preferred - min) * minToPreferred + flexible * flexibleShare;
        if (control)
        {
            SetChildAlongAxis(*child, axis, position, childSize);
        }
        else
        {
            float offsetInCell = (childSize - child->SizeDelta()[axis]) * alignment;
            SetChildAlongAxis(*child, axis, position + offsetInCell);
        }
        // Advances by the cell, not by the child's own size, so a child that was not resized still
        // takes its whole share of the room.
        position += childSize + _spacing;
    }
}

} // namespace Platform
