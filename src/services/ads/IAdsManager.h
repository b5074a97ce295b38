#pragma once

#include "platform/core/tasks/Cancellation.h"
#include "platform/core/tasks/Task.h"
#include "services/ads/AdTypes.h"

#include <memory>

namespace Tessaro
{

/// The one way the game shows an ad: at most one at a time, every outcome sent as ad signals on the bus.
class IAdsManager
{
public:
    virtual ~IAdsManager() = default;

    /// An ad covers the game.
    virtual bool IsPlaying() const = 0;
    virtual bool InterstitialAdsEnabled() const = 0;
    /// The frame time (scaled seconds since start) at which the last ad's result was handled; 0 before the first.
    virtual float LastAdFinishTime() const = 0;
    /// False whenever the network has not started.
    virtual bool IsAdReady(EAdUnit unit) const = 0;
    virtual bool CanPlayInterstitialAd(const ICustomAdData* customData) const = 0;
    virtual void TryEnableInterstitialAds() = 0;
    /// True when the ad counts for its caller: a rewarded ad that paid out, an interstitial that did not fail.
    virtual Platform::CTask<bool> PlayAd(std::shared_ptr<const ICustomAdData> customData, EAdUnit unit,
                                         Platform::CCancellationToken token) = 0;
    /// Starts the network once; later calls end at once.
    virtual Platform::CTask<> InitializeProviderAsync(std::shared_ptr<const IAdsProviderInitializationData> settings,
                                                      Platform::CCancellationToken token) = 0;
};

} // namespace Tessaro
