#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

namespace OrvaneEngine
{
class ICrashlytics;
class IEventBus;
} // namespace OrvaneEngine

namespace Tessaro
{
struct CFailedPurchaseResolvedSignal;
}

namespace Morvik
{

class CPendingOfferClaims;

/// Turns each purchase completed while nobody waited for it (paid before the game died, or delivered again after a
/// failed registration) into a pending offer claim, for the unclaimed-purchase dialog to grant.
class CFailedPurchaseRecoveryHandler final : public Platform::CLifetimeOwner, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    CFailedPurchaseRecoveryHandler(CPendingOfferClaims& claims, OrvaneEngine::ICrashlytics& crashlytics, OrvaneEngine::IEventBus& eventBus)
        : _claims(claims), _crashlytics(crashlytics), _eventBus(eventBus)
    {
    }

    void Initialize() override;

private:
    void OnFailedPurchaseResolved(const Tessaro::CFailedPurchaseResolvedSignal& signal);

    CPendingOfferClaims& _claims;
    OrvaneEngine::ICrashlytics& _crashlytics;
    OrvaneEngine::IEventBus& _eventBus;
};

} // namespace Morvik
