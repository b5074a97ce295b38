/*
 * Keeps a copy of the canvas group's alpha so that SetAlpha can drop repeats without asking the
 * group.
 */
#include "engine/uiwrappers/UiComponentCanvasGroup.h"

#include "platform/content/Template.h"

namespace OrvaneEngine
{

void CUiComponentCanvasGroup::Construct()
{
    CUiBaseComponent::Construct();
    _alpha = Component().Alpha();
}

void CUiComponentCanvasGroup::SetAlpha(float value)
{
    // Cleaned before the comparison, so 0.00003 becomes 0 and a group cached at 0 is not written
    // again.
    value = SUiCompare::CleanAlpha(value);
    if (SUiCompare::IsFloatEqual(value, _alpha))
    {
        return;
    }
    _alpha = value;
    Component().SetAlpha(value);
}

void CUiComponentCanvasGroup::SetInteractable(bool value)
{
    Component().SetInteractable(value);
    Component().SetBlocksRaycasts(value);
}

REGISTER_COMPONENT(CUiComponentCanvasGroup);

} // namespace OrvaneEngine
