/*
 * Replaces the shared offer icon's tap: the signal carries the same offer but an empty object
 * reference, where the base class passes the icon's own object.
 */
#include "game/ui/tray/offers/NoAdsDynamicOfferTrayIcon.h"

#include "platform/content/Template.h"
#include "engine/events/EventBus.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/player/offers/DynamicOffer.h"
#include "game/ui/tray/TrayIconFactory.h"

namespace Morvik
{

REGISTER_COMPONENT(CNoAdsDynamicOfferTrayIcon);

void CNoAdsDynamicOfferTrayIcon::OnClick()
{
    EventBus().Send(COpenPopUpOfferMenuSignal(std::dynamic_pointer_cast<CDynamicOffer>(OfferData()), {}, false));
}

} // namespace Morvik
