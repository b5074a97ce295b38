#pragma once

#include "platform/core/tasks/Cancellation.h"
#include "platform/core/tasks/Task.h"
#include "services/ads/AdTypes.h"

#include <functional>
#include <memory>

namespace Tessaro
{

/// An ad network as the ads manager sees it: it starts, keeps units loaded, shows one and reports how it ended.
class IAdsProvider
{
public:
    virtual ~IAdsProvider() = default;

    virtual bool IsInitialized() const = 0;
    virtual bool InterstitialAdsEnabled() const = 0;
    virtual bool IsAdReady(EAdUnit unit) const = 0;
    /// Shows the unit; ends when the network reports the outcome.
    virtual Platform::CTask<CAdPlayResult> PlayAd(EAdUnit unit, Platform::CCancellationToken token) = 0;
    virtual void InitializeProvider(const IAdsProviderInitializationData& settings, bool allowPersonalizedAds) = 0;
    /// The application was paused (true) or resumed (false).
    virtual void OnApplicationPause(bool isPaused) = 0;
    virtual void TryEnableInterstitialAds() = 0;

    std::function<void()> Initialized;
    std::function<void(EAdUnit)> AdReady;
    std::function<void(std::shared_ptr<const IAdImpressionInfo>, EAdUnit)> AdImpression;
    std::function<void(EAdUnit, std::shared_ptr<const IAdInfo>)> AdClicked;
};

} // namespace Tessaro
