/*
 * Registers the visual's component; its accessors are defined inline in the header.
 */
#include "game/ui/tray/events/LiveEventTrayIconVisual.h"

#include "platform/content/Template.h"
#include "platform/ui/RectTransform.h"
#include "game/ui/tray/events/LiveEventTrayIconTimer.h"

namespace Morvik
{

REGISTER_COMPONENT(CLiveEventTrayIconVisual);

} // namespace Morvik
