/*
 * Registers the skip-its pop-up as a component; its behaviour sits in headers.
 */
#include "game/ui/popups/SkipItsPopUpMenu.h"

#include "platform/content/Template.h"

namespace Morvik
{

REGISTER_COMPONENT(CSkipItsPopUpMenu);

} // namespace Morvik
