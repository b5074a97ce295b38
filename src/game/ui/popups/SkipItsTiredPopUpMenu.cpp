/*
 * Registers the tired-player skip-its pop-up as a component; its behaviour sits in headers.
 */
#include "game/ui/popups/SkipItsTiredPopUpMenu.h"

#include "platform/content/Template.h"

namespace Morvik
{

REGISTER_COMPONENT(CSkipItsTiredPopUpMenu);

} // namespace Morvik
