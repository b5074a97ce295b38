#include "engine/menus/parts/UiMenuComponentDisabler.h"

#include "platform/content/Template.h"
#include "platform/ui/UiMask.h"

namespace OrvaneEngine
{

REGISTER_COMPONENT(CUiMenuRectMask2DDisabler);

} // namespace OrvaneEngine
