#pragma once

#include "services/ads/IAdsManager.h"

namespace MorvikTest
{

/// An ads manager whose network never starts: every ad is refused; it counts the starts it was asked for.
class CNoAds final : public Tessaro::IAdsManager
{
public:
    bool IsPlaying() const override { return false; }
    bool InterstitialAdsEnabled() const override { return false; }
    float LastAdFinishTime() const override { return 0; }
    bool IsAdReady(Tessaro::EAdUnit) const override { return false; }
    bool CanPlayInterstitialAd(const Tessaro::ICustomAdData*) const override { return false; }
    void TryEnableInterstitialAds() override {}
    Platform::CTask<bool> PlayAd(std::shared_ptr<const Tessaro::ICustomAdData>, Tessaro::EAdUnit, Platform::CCancellationToken) override
    {
        co_return false;
    }
    Platform::CTask<> InitializeProviderAsync(std::shared_ptr<const Tessaro::IAdsProviderInitializationData>,
                                              Platform::CCancellationToken) override
    {
        ++Starts;
        co_return;
    }

    int Starts = 0;
};

} // namespace MorvikTest
