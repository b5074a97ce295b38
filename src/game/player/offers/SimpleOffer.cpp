/*
 * Packs a plain offer's terms and judges its store validity by the buy count alone.
 */
#include "game/player/offers/SimpleOffer.h"

namespace Morvik
{

// The braced list fills SServerOfferTerms by position, so its order must follow the order of the
// fields.
CSimpleOffer::CSimpleOffer(std::string guid, std::shared_ptr<ServerData::IValueEntity> price,
                           std::shared_ptr<ServerData::IValueEntity> fakePrice, CRewards rewards, std::optional<int> remainingBuyCount,
                           std::optional<int> maxBuyCount, bool showBuyCount, std::string analyticsId, std::string countdownTitle,
                           std::shared_ptr<const ServerData::IOfferVisual> visual, std::vector<ServerData::EOfferTag> tags)
    : CServerOffer({std::move(guid), std::move(price), std::move(fakePrice), std::move(rewards), remainingBuyCount, maxBuyCount,
                    showBuyCount, std::move(analyticsId), std::move(countdownTitle), std::move(visual), std::move(tags)})
{
}

bool CSimpleOffer::IsValidForShop(const CUserOfferInfo&) const
{
    // An absent count means unlimited and compares unequal to 0, so it passes, as 1 does; 0 fails.
    return RemainingBuyCount() != 0;
}

} // namespace Morvik
