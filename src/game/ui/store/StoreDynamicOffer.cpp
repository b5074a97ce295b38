/*
 * Supplies what the special offer cards share: their services, the switch for showing them,
 * lookups among the player's offers, and the filling of reward views. The lookups read the user's
 * offers on each call, so a card gets the present offer and not a stored one.
 */
#include "game/ui/store/StoreDynamicOffer.h"

#include "platform/scene/Object.h"
#include "data/values/ConsumableValueEntity.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/player/IOffer.h"
#include "game/player/User.h"
#include "game/player/offers/UserOffers.h"
#include "game/ui/widgets/rewards/EntityCurrencyReward.h"

namespace Morvik
{

void CStoreDynamicOffer::Inject(CUser& user, CSoftCurrencyInflationHandler& inflationHandler, Tessaro::IPurchasing& purchasing)
{
    _user = &user;
    _inflationHandler = &inflationHandler;
    _purchasing = &purchasing;
}

void CStoreDynamicOffer::SetActive(bool active)
{
    // Remembered apart from the object's own state, so IsActive tells what the card was last set
    // to.
    _isActive = active;
    Object().SetActive(active);
}

std::shared_ptr<IOffer> CStoreDynamicOffer::GetOfferByTag(ServerData::EOfferTag tag) const
{
    return _user->Offers().GetOfferByTag(tag);
}

std::shared_ptr<IOffer> CStoreDynamicOffer::GetOfferByIncludeExcludeTag(ServerData::EOfferTag include, ServerData::EOfferTag exclude) const
{
    // The first match in the order of the player's offers wins; null means none fits.
    for (auto& offer : _user->Offers().GetOffers())
    {
        if (offer->HasTag(include) && !offer->HasTag(exclude))
        {
            return offer;
        }
    }
    return nullptr;
}

std::vector<CRewardWithVisualSource> ShowConsumableRewards(const std::vector<Platform::CRef<CEntityCurrencyReward>>& views,
                                                           const std::vector<std::shared_ptr<ServerData::IValueEntity>>& rewards,
                                                           bool asReward, bool ignoreScaling)
{
    std::vector<CRewardWithVisualSource> flying;
    for (std::size_t i = 0; i < views.size(); ++i)
    {
        CEntityCurrencyReward& view = *views[i];
        // A short reward list is no error. With three views and the rewards consumable, tag, the
        // first view is shown, the other two are hidden and one flying reward is returned. Rewards
        // beyond the last view are left out.
        auto consumable = i < rewards.size() ? std::dynamic_pointer_cast<const ServerData::CConsumableValueEntity>(rewards[i]) : nullptr;
        if (!consumable)
        {
            view.SetVisible(false);
            continue;
        }
        view.Setup(consumable, true, asReward, ignoreScaling);
        // The entity is read back from the view after Setup, so the flying amount matches the one
        // on display.
        flying.push_back(
            {std::const_pointer_cast<ServerData::CConsumableValueEntity>(view.Entity()), Platform::CRef<Platform::CObject>(view.Object())});
    }
    return flying;
}

} // namespace Morvik
