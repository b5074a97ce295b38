/*
 * Registers the plain tray look as a component for templates.
 */
#include "game/shell/utils/TrayIconVisual.h"

#include "platform/content/Template.h"

namespace Morvik
{

REGISTER_COMPONENT(CTrayIconVisual);

} // namespace Morvik
