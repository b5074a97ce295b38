#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/services/Analytics.h"

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace OrvaneEngine
{
class IEventBus;
}

namespace ServerData
{
enum class EPerkId : int;
}

namespace Morvik
{

class CUserOffers;
class IOffer;
struct CClaimOfferSignal;
struct CShowPopUpOffersSignal;
struct CUserOffersRefreshedSignal;

/// Reports the offers the player sees and claims: pop-up offers each time they show, store cards the first time ever
/// (remembered across starts until the offer is gone), shop-perk cards once a run, the bubble offer's arrival and
/// every claimed offer with what it was paid with.
class COfferAnalytics final : public Platform::CLifetimeOwner, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    static constexpr std::string_view AnalyticsAlreadyShownOffersKey = "AnalyticsAlreadyShownOffers";
    static constexpr std::string_view AnalyticsIdKey = "AnalyticsId";
    static constexpr std::string_view PurchaseCurrencyCodeKey = "PurchaseCurrencyCode";
    static constexpr std::string_view ProductPriceKey = "ProductPrice";

    COfferAnalytics(CUserOffers& offers, OrvaneEngine::IAnalytics& analytics, OrvaneEngine::IEventBus& eventBus)
        : _offers(offers), _analytics(analytics), _eventBus(eventBus)
    {
    }

    void Initialize() override;

    /// A pop-up menu shows the offer.
    void OnShowPopUpOffer(const IOffer& offer);
    /// A store card of the offer came into sight.
    void ShowShopSpecialOffer(const IOffer& offer);
    /// A store card of the shop perk came into sight.
    void ShowShopPerkCard(ServerData::EPerkId perk);
    /// The bubble offer's icon became active.
    void BubbleOfferSpawn();

    /// The player claimed the offer: its price split into the kind of payment and its amount, "Usd5" into "Usd" and
    /// "5", "100" into "" and "100", "Free" into "Free" and "".
    static std::pair<std::string, std::string> SplitPayment(std::string_view priceText);

private:
    void OnClaimOffer(const CClaimOfferSignal& signal);
    void OnShowPopUpOffers(const CShowPopUpOffersSignal& signal);
    void OnUserOffersRefreshed(const CUserOffersRefreshedSignal& signal);

    void SendPriced(std::string_view eventName, const IOffer& offer);
    void ForgetGoneOffers();
    void StoreShownOffers() const;

    CUserOffers& _offers;
    OrvaneEngine::IAnalytics& _analytics;
    OrvaneEngine::IEventBus& _eventBus;
    OrvaneEngine::CAnalyticsParameters _cachedParams;
    std::vector<std::string> _alreadyShownOffers;
    std::set<ServerData::EPerkId> _shownShopPerkIds;
    bool _clearUnusedGuidsAtNextCheck = false;
};

} // namespace Morvik
