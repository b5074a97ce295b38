/*
 * Answers how big an object wants to be by combining its enabled layout elements, and provides an
 * element whose answers are set by hand. Queries read the components anew each time, so nothing is
 * cached here. The setters store values and mark the layout, which makes the groups above ask
 * again.
 */
#include "platform/ui/layout/LayoutElement.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/layout/LayoutRebuilder.h"

namespace Platform
{

namespace
{

/// The answer of the highest-priority element with an opinion; the largest among equals.
float LayoutProperty(const CRectTransform& rect, float (ILayoutElement::*property)() const, float fallback)
{
    const CObject& object = rect.Object();
    float value = fallback;
    // Starts at the lowest int so that an answer of higher priority replaces the fallback even
    // when it is smaller.
    int priority = std::numeric_limits<int>::min();
    for (std::size_t i = 0; i < object.ComponentCount(); ++i)
    {
        auto& component = object.ComponentAt(i);
        auto* element = dynamic_cast<ILayoutElement*>(&component);
        if (!element || !component.IsEnabled())
        {
            continue;
        }
        float answer = (element->*property)();
        // Skipped before its priority is looked at, so an element without an opinion cannot hide a
        // lower one that has one.
        if (answer < 0)
        {
            continue;
        }
        int elementPriority = element->LayoutPriority();
        // Priority outweighs size: 50 at priority 1 beats 80 at priority 0, whichever component
        // comes first.
        if (elementPriority > priority)
        {
            priority = elementPriority;
            value = answer;
        }
        else if (elementPriority == priority && answer > value)
        {
            value = answer;
        }
    }
    return value;
}

} // namespace

float LayoutUtility::MinSize(const CRectTransform& rect, int axis)
{
    return LayoutProperty(rect, axis == 0 ? &ILayoutElement::MinWidth : &ILayoutElement::MinHeight, 0);
}

float LayoutUtility::PreferredSize(const CRectTransform& rect, int axis)
{
    float preferred = LayoutProperty(rect, axis == 0 ? &ILayoutElement::PreferredWidth : &ILayoutElement::PreferredHeight, 0);
    // The two answers may come from different elements, so a minimum of 60 with a preferred size
    // of 40 gives 60.
    return std::max(MinSize(rect, axis), preferred);
}

float LayoutUtility::FlexibleSize(const CRectTransform& rect, int axis)
{
    return LayoutProperty(rect, axis == 0 ? &ILayoutElement::FlexibleWidth : &ILayoutElement::FlexibleHeight, 0);
}

// One enabled element that asks for it is enough; the flag of a disabled element does not count.
bool LayoutUtility::IgnoresLayout(const CRectTransform& rect)
{
    for (auto* element : rect.Object().GetComponents<CLayoutElement>())
    {
        if (element->IsEnabled() && element->IgnoreLayout())
        {
            return true;
        }
    }
    return false;
}

void CLayoutElement::SetMinSize(vec2 size)
{
    _minWidth = size.x;
    _minHeight = size.y;
    SetDirty();
}

void CLayoutElement::SetIgnoreLayout(bool ignore)
{
    // Setting the same value again does not cause a rebuild.
    if (_ignoreLayout != ignore)
    {
        _ignoreLayout = ignore;
        SetDirty();
    }
}

void CLayoutElement::SetPreferredSize(vec2 size)
{
    _preferredWidth = size.x;
    _preferredHeight = size.y;
    SetDirty();
}

void CLayoutElement::SetFlexibleSize(vec2 size)
{
    _flexibleWidth = size.x;
    _flexibleHeight = size.y;
    SetDirty();
}

void CLayoutElement::SetDirty()
{
    // Without a rectangle there is nothing to lay out, so the change is only stored.
    if (auto* rect = Object().GetComponent<CRectTransform>())
    {
        CLayoutRebuilder::MarkLayoutForRebuild(*rect);
    }
}

REGISTER_COMPONENT(CLayoutElement);

} // namespace Platform
