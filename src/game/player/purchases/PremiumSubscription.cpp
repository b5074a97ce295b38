/*
 * Tells from the player's holdings whether the subscription is held, finds its offer for a player
 * without it, and works out the extra cash from a flag the caller passes.
 */
#include "game/player/purchases/PremiumSubscription.h"

#include "platform/math/Math.h"
#include "data/values/TagValueEntity.h"
#include "data/values/store/ESubscription.h"
#include "game/player/IOffer.h"
#include "game/player/User.h"
#include "game/player/holdings/UserOwnedValueEntities.h"
#include "game/player/offers/UserOffers.h"

namespace Morvik
{

bool CPremiumSubscription::IsHeldBy(CUserOwnedValueEntities& holdings)
{
    return holdings.HaveEntity(*ServerData::CTagValueEntity::PremiumSubscription());
}

std::shared_ptr<IOffer> CPremiumSubscription::OfferOnSale(const CUser& user)
{
    if (IsHeldBy(user.OwnedValueEntities()))
    {
        return nullptr;
    }
    auto offer = user.Offers().GetOfferBySubscriptionPrice(ServerData::ESubscription::Premium);
    // Compared with zero rather than tested as positive, so a negative count also leaves the offer
    // on sale.
    return offer && offer->RemainingBuyCount() != 0 ? offer : nullptr;
}

int CPremiumSubscription::BonusCash(int levelReward, bool held)
{
    if (!held)
    {
        return 0;
    }
    // A reward of 333 gives 333 × 20 / 100 = 66.6, so 66.
    return Platform::CheckedCast<int>(static_cast<float>(levelReward) * static_cast<float>(BonusCashPercent) / 100.0f);
}

} // namespace Morvik
