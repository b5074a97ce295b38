/*
 * Initializes the base menu, then gives the close button its action; a menu without the button
 * skips that step.
 */
#include "engine/menus/samples/SampleMenu.h"

#include "platform/content/Template.h"
#include "engine/widgets/UiButton.h"

namespace OrvaneEngine
{

void CSampleMenu::Initialize()
{
    CBaseMenu::Initialize();
    if (auto* button = _closeButton.Get())
    {
        button->SetAction([this] { CloseThisMenu(); });
    }
}

REGISTER_COMPONENT(CSampleMenu);

} // namespace OrvaneEngine
