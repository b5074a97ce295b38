/*
 * Registers the marker component, which has no behaviour of its own.
 */
#include "game/ui/common/TooltipKeepClear.h"

#include "platform/content/Template.h"

namespace Morvik
{

REGISTER_COMPONENT(CTooltipKeepClear);

} // namespace Morvik
