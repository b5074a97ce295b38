/*
 * Registers two menu components, one named for the 2D rect mask and one for the scroll rect.
 */
#include "engine/menus/parts/UiMenuComponentDisabler.h"

#include "platform/content/Template.h"
#include "platform/ui/UiMask.h"
#include "platform/ui/events/ScrollRect.h"

namespace OrvaneEngine
{

REGISTER_COMPONENT(CUiMenuRectMask2DDisabler);
REGISTER_COMPONENT(CUiMenuScrollRectDisabler);

} // namespace OrvaneEngine
