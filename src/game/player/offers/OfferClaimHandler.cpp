/*
 * Carries out the claim of an offer: books the buy, settles the rewards, announces them and then
 * lets the offer move on. The order matters, because OnBuy and the claim signal need the offer as
 * it was paid for, and AfterBuy may change its price and reward.
 */
#include "game/player/offers/OfferClaimHandler.h"

#include "engine/events/EventBus.h"
#include "data/values/EEntityModificationSource.h"
#include "data/values/IValueEntity.h"
#include "game/config/remote/RemoteConfig.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/player/IOffer.h"
#include "game/player/inflation/SoftCurrencyInflationHandler.h"

#include <algorithm>

namespace Morvik
{

using namespace ServerData;

void COfferClaimHandler::Claim(const std::shared_ptr<IOffer>& offer, const std::vector<CRewardWithVisualSource>& particleSources,
                               EEntityModificationSource modificationSource)
{
    // A purchase recovered after a restart may find its one buy already counted by the server: nothing more is booked.
    const bool spentByServer = modificationSource == EEntityModificationSource::PurchaseRecovery && offer->RemainingBuyCount() == 0;
    if (!spentByServer)
    {
        offer->OnBuy();
    }
    // Read before AfterBuy, which can already put the next claim's reward in place.
    auto rewards = offer->Rewards();
    if (offer->HasTag(EOfferTag::NoAdsPack) && !offer->HasTag(EOfferTag::SubscriptionOffer) &&
        !_remoteConfig.GetValue(ERemoteConfigKey::OfferNoAdsWithScIsOn).BoolValue)
    {
        const auto softCurrency =
            std::ranges::find_if(rewards, [](const auto& reward) { return reward && reward->Id() == EValueEntity::SoftCurrency; });
        if (softCurrency != rewards.end())
        {
            rewards.erase(softCurrency);
        }
    }
    // Static offers keep their amounts: CFreeOffer, for one, has already worked inflation into its
    // reward, and a second pass would count it twice.
    if (!offer->HasTag(EOfferTag::StaticOffer))
    {
        rewards = _inflation.GetModifiedRewards(rewards);
    }
    _eventBus.Send(CEntitiesGainedSignal(modificationSource, "", particleSources, std::move(rewards)));
    _eventBus.Send(CClaimOfferSignal(offer));
    offer->AfterBuy();
    _eventBus.Send(CAfterClaimOfferSignal(offer->Guid()));
}

} // namespace Morvik
