#pragma once

#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "data/values/offers/EOfferTag.h"
#include "services/purchasing/Purchasing.h"
#include "game/player/User.h"
#include "game/player/inflation/SoftCurrencyInflationHandler.h"
#include "game/ui/store/StoreCategory.h"

#include <memory>
#include <vector>

namespace ServerData
{
class IValueEntity;
}

namespace Tessaro
{
class IPurchasing;
}

namespace Morvik
{

class CEntityCurrencyReward;
class CSoftCurrencyInflationHandler;
class CUser;
class IOffer;
struct CRewardWithVisualSource;

/// A special offer's card in the store's dynamic offers. Each kind of card serves one kind of offer (its EntityId)
/// and says by its own rule whether it shows; the section makes the cards from templates and keeps them in the order
/// of the player's offers.
class CStoreDynamicOffer : public Platform::CComponent, public IStoreDynamicOffer, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    void Inject(CUser& user, CSoftCurrencyInflationHandler& inflationHandler, Tessaro::IPurchasing& purchasing);
    void Initialize() override {}

    std::shared_ptr<IOffer> Offer() const override { return _offer; }
    virtual void SetOffer(std::shared_ptr<IOffer> offer) { _offer = std::move(offer); }
    /// Draws the eye to the card's reward once the store scrolled to it.
    virtual void PulseOfferReward() {}
    virtual void SetActive(bool active);
    bool IsActive() const { return _isActive; }
    /// Shows or hides the card by its rule.
    void Refresh() { SetActive(ShouldBeVisible()); }

protected:
    CUser& User() const { return *_user; }
    CSoftCurrencyInflationHandler& Inflation() const { return *_inflationHandler; }
    Tessaro::IPurchasing& Purchasing() const { return *_purchasing; }
    /// The first of the player's offers with the tag, or none.
    std::shared_ptr<IOffer> GetOfferByTag(ServerData::EOfferTag tag) const;
    std::shared_ptr<IOffer> GetOfferByIncludeExcludeTag(ServerData::EOfferTag include, ServerData::EOfferTag exclude) const;

private:
    Platform::CServiceRef<CUser> _user;
    Platform::CServiceRef<CSoftCurrencyInflationHandler> _inflationHandler;
    Platform::CServiceRef<Tessaro::IPurchasing> _purchasing;
    std::shared_ptr<IOffer> _offer;
    bool _isActive = true;
};

/// Puts rewards into a row of reward views, view i taking reward i: a view shows only a consumable amount, and a view
/// with no consumable reward at its place is hidden. Gives one flying reward (the amount as shown, from its view) for
/// each view shown, in order.
std::vector<CRewardWithVisualSource> ShowConsumableRewards(const std::vector<Platform::CRef<CEntityCurrencyReward>>& views,
                                                           const std::vector<std::shared_ptr<ServerData::IValueEntity>>& rewards,
                                                           bool asReward, bool ignoreScaling);

} // namespace Morvik
