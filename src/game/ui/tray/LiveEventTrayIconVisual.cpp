/*
 * Registers CLiveEventTrayIconVisual as a component; the code here is that registration alone.
 */
#include "game/ui/tray/LiveEventTrayIconVisual.h"

#include "platform/content/Template.h"
#include "platform/ui/RectTransform.h"
#include "game/ui/tray/LiveEventTrayIconTimer.h"

namespace Morvik
{

REGISTER_COMPONENT(CLiveEventTrayIconVisual);

} // namespace Morvik
