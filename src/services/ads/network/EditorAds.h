#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "services/ads/network/IAdsProvider.h"

#include <optional>

namespace Tessaro
{

/// The provider used inside the engine's editor: always started, every unit always ready, and each show ends by a
/// button of the editor's overlay.
class CEditorAds final : public IAdsProvider, public Platform::CLifetimeOwner
{
public:
    bool IsInitialized() const override { return true; }
    bool InterstitialAdsEnabled() const override { return _interstitialAdsEnabled; }
    bool IsAdReady(EAdUnit) const override { return true; }
    Platform::CTask<CAdPlayResult> PlayAd(EAdUnit unit, Platform::CCancellationToken token) override;
    void InitializeProvider(const IAdsProviderInitializationData& settings, bool allowPersonalizedAds) override;
    void OnApplicationPause(bool) override {}
    void TryEnableInterstitialAds() override { _interstitialAdsEnabled = true; }

    void SuccessCurrentAd() { _pendingPlayResult.emplace(EAdPlayResult::Success, std::make_shared<CEmptyAdInfo>()); }
    void FailCurrentAd() { _pendingPlayResult.emplace(EAdPlayResult::Failed, std::make_shared<CEmptyAdInfo>()); }
    void CloseCurrentAd() { _pendingPlayResult.emplace(EAdPlayResult::Closed, std::make_shared<CEmptyAdInfo>()); }

private:
    bool _interstitialAdsEnabled = false;
    std::optional<CAdPlayResult> _pendingPlayResult;
};

} // namespace Tessaro
