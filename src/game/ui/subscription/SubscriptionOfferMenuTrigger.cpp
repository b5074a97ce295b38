#include "game/ui/subscription/SubscriptionOfferMenuTrigger.h"

#include "engine/events/EventBus.h"
#include "data/values/offers/EOfferTag.h"
#include "services/purchasing/Purchasing.h"
#include "game/messages/modes/GameModeQueries.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/player/IOffer.h"
#include "game/player/User.h"
#include "game/player/purchases/PremiumSubscription.h"
#include "game/shell/startup/LazyStartupQueue.h"
#include "game/shell/startup/StartupAction.h"

namespace Morvik
{

CSubscriptionOfferMenuTrigger::CSubscriptionOfferMenuTrigger(ILazyStartupQueue& lazyStartupQueue, Tessaro::IPurchasing& purchasing,
                                                             OrvaneEngine::IEventBus& eventBus, CUser& user)
    : _lazyStartupQueue(lazyStartupQueue), _purchasing(purchasing), _eventBus(eventBus), _user(user)
{
    _eventBus.Subscribe(this, &CSubscriptionOfferMenuTrigger::OnTryGunMenuOpened);
    _eventBus.Subscribe(this, &CSubscriptionOfferMenuTrigger::OnGameModeActivated);
    _eventBus.Subscribe(this, &CSubscriptionOfferMenuTrigger::OnPopUpOfferMenuClosed);
}

bool CSubscriptionOfferMenuTrigger::IsSubscriptionOfferPopUpPending() const
{
    // Between the mission's end and the map's activation nothing is queued yet, but the offer is on its way.
    return _isOfferPopUpQueued || (_purchasing.IsInitialized() && _isTryGunMission && HasPremiumOffer());
}

bool CSubscriptionOfferMenuTrigger::HasPremiumOffer() const
{
    return CPremiumSubscription::OfferOnSale(_user) != nullptr;
}

void CSubscriptionOfferMenuTrigger::OnTryGunMenuOpened(const COpenSubscriptionTryGunMenuSignal&)
{
    _isTryGunMission = true;
}

void CSubscriptionOfferMenuTrigger::OnGameModeActivated(const CGameModeActivatedSignal& signal)
{
    // Without the store the price cannot show: the offer waits for a later return to the map.
    if (!GameModeQueries::IsMainMenu(signal.GameMode.get()) || !_purchasing.IsInitialized() || !_isTryGunMission)
    {
        return;
    }
    _isTryGunMission = false;
    // A subscriber is sold nothing more: the offer would open with no way to buy it.
    auto offer = CPremiumSubscription::OfferOnSale(_user);
    if (!offer)
    {
        return;
    }
    _isOfferPopUpQueued = true;
    _lazyStartupQueue.AddAction(std::make_unique<CCommonStartupAction>(
        [this, offer = std::move(offer)] { _eventBus.Send(COpenPopUpOfferMenuSignal(offer, {}, false)); }, PopUpPriority, true));
}

void CSubscriptionOfferMenuTrigger::OnPopUpOfferMenuClosed(const CPopUpOfferMenuClosedSignal& signal)
{
    if (signal.Offer && signal.Offer->HasTag(ServerData::EOfferTag::SubscriptionOffer))
    {
        _isOfferPopUpQueued = false;
    }
}

} // namespace Morvik
