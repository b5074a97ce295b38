#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/services/Analytics.h"

#include <string>

namespace OrvaneEngine
{
class IEventBus;
}

namespace Tessaro
{

class IAdInfo;
class ICustomAdData;
class ISingular;
struct CAdClickedSignal;
struct CAdFailedSignal;
struct CAdImpressionSignal;
struct CAdNotReadySignal;
struct CAdOfflineBlockedSignal;
struct CAdProviderInitialized;
struct CAdStartedSignal;
struct CAdStateChangedSignal;
struct CAdSucceededSignal;

/// Reports every ad step and paid impression to analytics, and keeps three user properties on whether the network
/// is up and each unit loaded.
class CAdsAnalytics final : public Platform::CLifetimeOwner, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    CAdsAnalytics(OrvaneEngine::IAnalytics& analytics, OrvaneEngine::IEventBus& eventBus, ISingular& singular)
        : _analytics(analytics), _eventBus(eventBus), _singular(singular)
    {
    }

    void Initialize() override;

    /// "AN:network,AU:unit,R:revenue", leaving out the empty parts but never the revenue.
    static std::string AdInfoText(const IAdInfo* adInfo);

private:
    void OnAdClicked(const CAdClickedSignal& signal);
    void OnAdSucceeded(const CAdSucceededSignal& signal);
    void OnAdNotReady(const CAdNotReadySignal& signal);
    void OnAdOfflineBlocked(const CAdOfflineBlockedSignal& signal);
    void OnAdStarted(const CAdStartedSignal& signal);
    void OnAdFailed(const CAdFailedSignal& signal);
    void OnAdImpression(const CAdImpressionSignal& signal);
    void OnAdProviderInitialized(const CAdProviderInitialized& signal);
    void OnAdStateChanged(const CAdStateChangedSignal& signal);
    void AddCustomData(const ICustomAdData* customData);
    void Send(const char* eventName);

    OrvaneEngine::IAnalytics& _analytics;
    OrvaneEngine::IEventBus& _eventBus;
    [[maybe_unused]] ISingular& _singular;
    OrvaneEngine::CAnalyticsParameters _parameters;
};

} // namespace Tessaro
