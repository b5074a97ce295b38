/*
 * Forwards the four layout passes to the shared base class routines, with axis 0 for widths, axis
 * 1 for heights and true as the second argument throughout.
 */
#include "platform/ui/layout/VerticalLayoutGroup.h"

#include "platform/content/Template.h"

namespace Platform
{

void CVerticalLayoutGroup::CalculateLayoutInputHorizontal()
{
    CLayoutGroup::CalculateLayoutInputHorizontal();
    CalculateAlongAxis(0, true);
}

void CVerticalLayoutGroup::CalculateLayoutInputVertical()
{
    CalculateAlongAxis(1, true);
}

void CVerticalLayoutGroup::SetLayoutHorizontal()
{
    SetChildrenAlongAxis(0, true);
}

void CVerticalLayoutGroup::SetLayoutVertical()
{
    SetChildrenAlongAxis(1, true);
}

REGISTER_COMPONENT(CVerticalLayoutGroup);

} // namespace Platform
