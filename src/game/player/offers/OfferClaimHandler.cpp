#include "game/player/offers/OfferClaimHandler.h"

#include "engine/events/EventBus.h"
#include "game/messages/EconomySignals.h"
#include "game/player/IOffer.h"

namespace Morvik
{

void COfferClaimHandler::Claim(const std::shared_ptr<IOffer>& offer, const std::vector<CRewardWithVisualSource>&,
                               ServerData::EEntityModificationSource)
{
    _eventBus.Send(CClaimOfferSignal(offer));
    _eventBus.Send(CAfterClaimOfferSignal(*offer));
}

} // namespace Morvik
