/*
 * Ties a card's offer to its place in the scroll view, so that being seen turns into an analytics
 * report. Setup must have handed over an offer first; until then a sighting reports nothing.
 */
#include "game/ui/store/StoreOfferAnalyticsSender.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "platform/ui/RectTransform.h"
#include "game/player/IOffer.h"
#include "game/player/offers/OfferAnalytics.h"

namespace Morvik
{

REGISTER_COMPONENT(CStoreOfferAnalyticsSender);

void CStoreOfferAnalyticsSender::Inject(COfferAnalytics& analytics)
{
    _analytics = &analytics;
}

Platform::CRectTransform* CStoreOfferAnalyticsSender::ElementRect() const
{
    // An authored rectangle takes precedence; otherwise the one on the component's own object is
    // measured.
    if (_rectTransform.IsSet())
    {
        return _rectTransform.Get();
    }
    return Object().GetComponent<Platform::CRectTransform>();
}

void CStoreOfferAnalyticsSender::OnSeen()
{
    if (_offer)
    {
        _analytics->ShowShopSpecialOffer(*_offer);
    }
}

} // namespace Morvik
