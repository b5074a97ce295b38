#pragma once

#include "platform/core/lifetime/ServiceRef.h"
#include "engine/events/EventBus.h"
#include "services/purchasing/Purchasing.h"

#include <string>

namespace TestSupport
{

/// Purchasing for tests of screens and start-up steps that need no store: it starts at once and completes every
/// purchase before the call returns, at one price for every product.
class CInstantPurchasing final : public Tessaro::IPurchasing
{
public:
    void Inject(OrvaneEngine::IEventBus& eventBus) { _eventBus = &eventBus; }
    void Initialize() override
    {
        _initialized = true;
        if (_eventBus)
        {
            _eventBus->Send(Tessaro::CPurchasingInitializedSignal());
        }
    }
    bool IsInitialized() const override { return _initialized; }
    bool PurchaseIsRunning() const override { return false; }
    void PurchaseProduct(const std::string& productId, const Tessaro::IPurchaseMetaData& metadata) override
    {
        if (_eventBus)
        {
            _eventBus->Send(Tessaro::CPurchaseCompletedSignal(productId, dynamic_cast<const Tessaro::CPurchaseMetadata&>(metadata)));
        }
    }
    Tessaro::SProductMetadata GetProductMetadata(const std::string&) const override { return {"0.99", "USD"}; }
    std::string GetIntroductoryPrice(const std::string&) const override { return "{}"; }
    void ConfirmGranted(const std::string&) override {}

private:
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    bool _initialized = false;
};

} // namespace TestSupport
