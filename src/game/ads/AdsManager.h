#pragma once

#include "platform/core/lifetime/ServiceRef.h"
#include "data/values/EAdPlacement.h"
#include "services/ads/BaseAdsManager.h"

#include <vector>

namespace OrvaneEngine
{
class ICtsProvider;
}

namespace Morvik
{

class CConnectionStatusProvider;
class IRemoteConfig;
struct CApplicationPauseSignal;
struct CApplicationResumeSignal;
struct CGameModeLoadStartedSignal;
struct CPlayAdRequest;
struct CPlayAdResponse;
struct CRefreshInterstitialRequest;

/// The game's ads manager: serves every screen's ad request and holds the game's rules on ads: skip-its in place of
/// an ad, an interstitial in place of a missing rewarded ad, what an offline or empty network tells the player, and
/// which interstitials may play at all.
class CAdsManager final : public Tessaro::CBaseAdsManager
{
public:
    void Inject(Tessaro::IAdsProvider& adsProvider, OrvaneEngine::IAudioManager& audioManager, OrvaneEngine::IEventBus& eventBus,
                OrvaneEngine::ILogger& logger, Tessaro::IConsentSdk& consentSdk, CConnectionStatusProvider& connectionStatusProvider,
                IRemoteConfig& remoteConfig, OrvaneEngine::ICtsProvider& ctsProvider);

    void Initialize() override;
    void TryEnableInterstitialAds() override;
    bool CanPlayInterstitialAd(const Tessaro::ICustomAdData* customData) const override;

private:
    void OnPlayAdSignal(const CPlayAdRequest& request);
    void OnRefreshInterstitial(const CRefreshInterstitialRequest& request);
    Platform::CTask<CPlayAdResponse> OnPlayAdRequestAsync(const CPlayAdRequest& request, Platform::CCancellationToken token);
    void OnGameModeLoadStarted(const CGameModeLoadStartedSignal& signal);
    void OnApplicationPaused(const CApplicationPauseSignal& signal);
    void OnApplicationResumed(const CApplicationResumeSignal& signal);
    Platform::CTask<bool> OnPlayAdSignalAsync(ServerData::EAdPlacement placement, Tessaro::EAdUnit unit,
                                              Platform::CCancellationToken token);
    Platform::CTask<bool> PlayRewardedWithFallbackAsync(ServerData::EAdPlacement placement, Platform::CCancellationToken token);
    Platform::CTask<bool> PlayInterstitialAsync(ServerData::EAdPlacement placement, Platform::CCancellationToken token);
    bool IsIgnoredPlacement(ServerData::EAdPlacement placement) const;
    void ShowOfflineTooltip();

    /// The placements whose interstitials skip the rule and tell the player when they cannot play.
    std::vector<ServerData::EAdPlacement> _ignoreInterstitialPlaytimePlacements{ServerData::EAdPlacement::LuckyWheel};
    Platform::CServiceRef<CConnectionStatusProvider> _connectionStatusProvider;
    Platform::CServiceRef<IRemoteConfig> _remoteConfig;
    Platform::CServiceRef<OrvaneEngine::ICtsProvider> _ctsProvider;
};

} // namespace Morvik
