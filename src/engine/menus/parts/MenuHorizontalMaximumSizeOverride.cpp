/*
 * Registers the component that supplies an authored maximum width and border offset.
 */
#include "engine/menus/parts/MenuHorizontalMaximumSizeOverride.h"

#include "platform/content/Template.h"

namespace OrvaneEngine
{

REGISTER_COMPONENT(CMenuHorizontalMaximumSizeOverride);

} // namespace OrvaneEngine
