/*
 * Lowers an offer's buy count by one per purchase, leaves an absent count alone and stops at zero
 * with a logged error.
 */
#include "game/player/offers/ServerOffer.h"

#include "platform/core/Log.h"

namespace Morvik
{

void BookOfferPurchase(std::optional<int>& remainingBuyCount, const std::string& analyticsId)
{
    if (!remainingBuyCount)
    {
        return;
    }
    if (*remainingBuyCount == 0)
    {
        Platform::LogError("Trying to buy offer with no remaining buy count: {}", analyticsId);
        return;
    }
    --*remainingBuyCount;
}

} // namespace Morvik
