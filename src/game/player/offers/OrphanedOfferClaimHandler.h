#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/tasks/Task.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

#include <set>
#include <string>

namespace OrvaneEngine
{
class ICrashlytics;
class IEventBus;
} // namespace OrvaneEngine

namespace Morvik
{

class CPendingOfferClaims;
class CUserOffers;
class CUserPurchases;
struct CLoadingScreenHiddenSignal;

/// Asks for the unclaimed-purchase dialog of each pending offer claim once the player's offers are known and the
/// start's loading screen has gone, once a purchase while it lives; a claim whose offer is not there is kept and tried
/// again on the next run. A claim whose purchase the save marks claimed was granted already, in the save the kill came
/// after: it is only forgotten.
class COrphanedOfferClaimHandler final : public Platform::CLifetimeOwner, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    COrphanedOfferClaimHandler(CPendingOfferClaims& claims, OrvaneEngine::ICrashlytics& crashlytics, CUserOffers& offers,
                               CUserPurchases& purchases, OrvaneEngine::IEventBus& eventBus)
        : _claims(claims), _crashlytics(crashlytics), _offers(offers), _purchases(purchases), _eventBus(eventBus)
    {
    }

    /// Starts a run now and on every new claim; the listener ends with the handler.
    void Initialize() override;

private:
    Platform::CTask<> ProcessClaims();
    void OnLoadingScreenHidden(const CLoadingScreenHiddenSignal& signal);

    CPendingOfferClaims& _claims;
    OrvaneEngine::ICrashlytics& _crashlytics;
    CUserOffers& _offers;
    CUserPurchases& _purchases;
    OrvaneEngine::IEventBus& _eventBus;
    std::set<std::string> _requested;
    bool _processingIsRunning = false;
    /// The offers are known during the start, under its loading screen: the dialog waits for the game to show.
    bool _loadingScreenHidden = false;
};

} // namespace Morvik
