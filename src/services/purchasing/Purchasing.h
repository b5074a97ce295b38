#pragma once

#include "platform/core/lifetime/ServiceRef.h"
#include "services/purchasing/PurchasingSignals.h"

#include <string>

namespace OrvaneEngine
{
class IEventBus;
}

namespace Tessaro
{

/// A product's price as the store shows it.
struct SProductMetadata
{
    std::string LocalizedPriceString;
    std::string IsoCurrencyCode;
};

/// In-app purchasing.
class IPurchasing
{
public:
    virtual ~IPurchasing() = default;
    /// Starts the store connection; does not wait for it.
    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;
    virtual bool PurchaseIsRunning() const = 0;
    /// Starts buying a product; the outcome comes as CPurchaseCompletedSignal or CPurchaseFailedSignal.
    virtual void PurchaseProduct(const std::string& productId, const CPurchaseMetadata& metadata) = 0;
    virtual SProductMetadata GetProductMetadata(const std::string& productId) const = 0;
    /// The Apple store's JSON description of a product's introductory offer.
    virtual std::string GetIntroductoryPrice(const std::string& productId) const = 0;
};

/// The local backend: there is no store on this machine, so a purchase completes at once, locally.
// PENDING: the store's products and prices, receipts and their validation by the server are to come with the
// purchasing services; until then every product costs the same shown price.
class CLocalPurchasing final : public IPurchasing
{
public:
    void Inject(OrvaneEngine::IEventBus& eventBus) { _eventBus = &eventBus; }
    void Initialize() override;
    bool IsInitialized() const override { return _initialized; }
    bool PurchaseIsRunning() const override { return _running; }
    void PurchaseProduct(const std::string& productId, const CPurchaseMetadata& metadata) override;
    SProductMetadata GetProductMetadata(const std::string& productId) const override;
    /// No product here has an introductory offer: an empty description.
    std::string GetIntroductoryPrice(const std::string& productId) const override;

private:
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    bool _initialized = false;
    bool _running = false;
};

} // namespace Tessaro
