#pragma once

#include "data/values/store/BaseInAppPrices.h"
#include "data/values/store/ESubscription.h"
#include "data/values/store/Subscriptions.h"

#include <optional>
#include <string>

namespace Tessaro
{
class IPurchasing;
}

namespace Morvik
{

class IOffer;
class IRemoteConfig;

/// How a subscription's price is shown: an introductory price, perhaps free, then the full price.
struct CSubscriptionPrice
{
    CSubscriptionPrice() = default;
    CSubscriptionPrice(bool hasInitialPrice, bool initialsFree, std::optional<std::string> initialPrice, std::string fullPrice)
        : HasInitialPrice(hasInitialPrice),
          InitialsFree(initialsFree),
          InitialPrice(std::move(initialPrice)),
          FullPrice(std::move(fullPrice))
    {
    }

    bool HasInitialPrice = false;
    bool InitialsFree = false;
    std::optional<std::string> InitialPrice;
    std::string FullPrice;
};

/// Which store product sells a subscription now, and what to show as its price. The remote configuration picks one
/// of the subscription's price variants.
class CSubscriptionPrices final
{
public:
    /// A product's introductory offer as the Apple store describes it; every member is text, and a missing one empty.
    struct CIntroductoryPriceInfo
    {
        std::string introductoryPrice;
        std::string introductoryPriceLocale;
        std::string introductoryPriceNumberOfPeriods;
        std::string numberOfUnits;
        std::string unit;

        /// Text that is not a JSON object describes no offer.
        static CIntroductoryPriceInfo FromJson(const std::string& text);
    };

    CSubscriptionPrices(const ServerData::CBaseInAppPrices& inAppPrices, IRemoteConfig& remoteConfig, Tessaro::IPurchasing& purchasing)
        : _inAppPrices(inAppPrices), _remoteConfig(remoteConfig), _purchasing(purchasing)
    {
    }

    /// Throws when the variant has no price for the subscription, or the price no store id.
    const std::string& GetSubscriptionStoreId(ServerData::ESubscription subscription) const;
    /// For an offer priced with a subscription; any other price is a type error.
    CSubscriptionPrice GetSubscriptionPrice(const IOffer& offer) const;
    /// The fixed texts that stand in for the store where there is none; throws for a variant without them.
    static CSubscriptionPrice GetEditorPrice(ServerData::ESubscripionVariant variant);
    /// The price as an Apple device shows it: the introductory offer, free when its price is "0", then the full price.
    static CSubscriptionPrice GetApplePrice(const CIntroductoryPriceInfo& info, std::string fullPrice);
    /// From the Android store's terms: a free trial, or a first period at an introductory price, or neither. Terms
    /// that are not such a JSON object give the full price alone.
    static CSubscriptionPrice GetAndroidPrice(const std::string& terms, std::string fullPrice);

private:
    ServerData::ESubscripionVariant GetCurrentVariant() const;

    const ServerData::CBaseInAppPrices& _inAppPrices;
    IRemoteConfig& _remoteConfig;
    Tessaro::IPurchasing& _purchasing;
    ServerData::CSubscriptions _subscriptions;
};

} // namespace Morvik
