#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/services/Analytics.h"
#include "data/values/store/Subscriptions.h"
#include "services/purchasing/PurchasingSignals.h"

#include <optional>
#include <string>
#include <string_view>

namespace OrvaneEngine
{
class IEventBus;
class IPricesParser;
} // namespace OrvaneEngine

namespace ServerData
{
class CBaseInAppPrices;
}

namespace Tessaro
{
class IPurchasing;
}

namespace Morvik
{

class CUserOffers;

/// Reports the store purchases to analytics: each one handed to the store, and each one completed (a restored one
/// excepted), with its currency, its price and the analytics id of the offer it buys. A subscription reports its
/// revenue, the dollar price of its price point, rather than what the store shows.
class CInAppAnalytics final : public Platform::CLifetimeOwner, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    CInAppAnalytics(const ServerData::CBaseInAppPrices& inAppPrices, OrvaneEngine::IPricesParser& pricesParser,
                    Tessaro::IPurchasing& purchasing, CUserOffers& offers, OrvaneEngine::IAnalytics& analytics,
                    OrvaneEngine::IEventBus& eventBus)
        : _inAppPrices(inAppPrices),
          _pricesParser(pricesParser),
          _purchasing(purchasing),
          _offers(offers),
          _analytics(analytics),
          _eventBus(eventBus)
    {
    }

    void Initialize() override;

private:
    void OnPurchaseInitiated(const Tessaro::CPurchaseInitiatedSignal& signal);
    void OnPurchaseCompleted(const Tessaro::CPurchaseCompletedSignal& signal);

    void Send(std::string_view eventName, const std::string& productId, const std::optional<Tessaro::CPurchaseMetadata>& metaData);
    float ProductPrice(const std::string& productId) const;
    std::string AnalyticsId(const std::string& productId, const std::optional<Tessaro::CPurchaseMetadata>& metaData) const;

    const ServerData::CBaseInAppPrices& _inAppPrices;
    OrvaneEngine::IPricesParser& _pricesParser;
    Tessaro::IPurchasing& _purchasing;
    CUserOffers& _offers;
    OrvaneEngine::IAnalytics& _analytics;
    OrvaneEngine::IEventBus& _eventBus;
    ServerData::CSubscriptions _subscriptions;
    OrvaneEngine::CAnalyticsParameters _cachedParams;
};

} // namespace Morvik
