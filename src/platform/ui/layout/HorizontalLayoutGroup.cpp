/*
 * Runs the shared linear layout as a row, by passing false for vertical on both axes: widths add
 * up, while the height follows the tallest child.
 */
#include "platform/ui/layout/HorizontalLayoutGroup.h"

#include "platform/content/Template.h"

namespace Platform
{

void CHorizontalLayoutGroup::CalculateLayoutInputHorizontal()
{
    // Refills the child list that all four passes use.
    CLayoutGroup::CalculateLayoutInputHorizontal();
    CalculateAlongAxis(0, false);
}

void CHorizontalLayoutGroup::CalculateLayoutInputVertical()
{
    CalculateAlongAxis(1, false);
}

void CHorizontalLayoutGroup::SetLayoutHorizontal()
{
    SetChildrenAlongAxis(0, false);
}

void CHorizontalLayoutGroup::SetLayoutVertical()
{
    SetChildrenAlongAxis(1, false);
}

REGISTER_COMPONENT(CHorizontalLayoutGroup);

} // namespace Platform
