/*
 * Puts the pop-up on the input-lock layer for a menu opened over another menu.
 */
#include "game/ui/noads/DoYouWantAdsPopUpMenu.h"

#include "platform/content/Template.h"
#include "game/input/InputLock.h"

namespace Morvik
{

EInputLockLayer CDoYouWantAdsPopUpMenu::InputLockLayer() const
{
    return EInputLockLayer::MenuOverMenu;
}

REGISTER_COMPONENT(CDoYouWantAdsPopUpMenu);

} // namespace Morvik
