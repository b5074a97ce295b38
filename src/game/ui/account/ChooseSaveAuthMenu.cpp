/*
 * Registers the menu component, whose behaviour lives entirely in its class declaration.
 */
#include "game/ui/account/ChooseSaveAuthMenu.h"

#include "platform/content/Template.h"

namespace Morvik
{

REGISTER_COMPONENT(CChooseSaveAuthMenu);

} // namespace Morvik
