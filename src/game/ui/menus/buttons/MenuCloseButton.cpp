/*
 * Gives the button an action that closes the menu passed to Initialize; a press does nothing when
 * the reference to that menu is empty.
 */
#include "game/ui/menus/buttons/MenuCloseButton.h"

#include "platform/content/Template.h"
#include "engine/widgets/UiButton.h"

namespace Morvik
{

void CMenuCloseButton::Initialize(CMorvikMenuCore& menu)
{
    Platform::CRef<CMorvikMenuCore> target(menu);
    _button->SetAction(
        [target]
        {
            if (target)
            {
                target->CloseThisMenu();
            }
        });
}

REGISTER_COMPONENT(CMenuCloseButton);

} // namespace Morvik
