#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/time/DateTime.h"
#include "services/ads/IAdsManager.h"

#include <memory>
#include <optional>

namespace OrvaneEngine
{
class IAudioManager;
class IEventBus;
class ILogger;
} // namespace OrvaneEngine

namespace Tessaro
{

class CPersonalizedAdsStatusProvider;
class IAdsProvider;
class IConsentSdk;

/// The ad on screen: who asked for it and when it started.
struct CPlayAdCommand
{
    CPlayAdCommand(EAdUnit unit, std::shared_ptr<const ICustomAdData> customData);

    std::shared_ptr<const ICustomAdData> CustomData;
    OrvaneEngine::SDateTime StartTime;
    EAdUnit Unit;
};

/// Shows one ad at a time through the provider, mutes the game and keeps the screen awake while it is up and turns every outcome into ad
/// signals on the bus. The game derives its policy from this.
class CBaseAdsManager : public IAdsManager, public Platform::CLifetimeOwner, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    /// A rewarded ad up this long counts as watched on the bus even when it fails or is closed.
    static constexpr double MarkAsSucceededAfterSeconds = 30.0;

    CBaseAdsManager();
    ~CBaseAdsManager() override;

    void Inject(IAdsProvider& adsProvider, OrvaneEngine::IAudioManager& audioManager, OrvaneEngine::IEventBus& eventBus,
                OrvaneEngine::ILogger& logger, IConsentSdk& consentSdk);

    bool IsPlaying() const override { return _activeCommand.has_value(); }
    bool InterstitialAdsEnabled() const override;
    float LastAdFinishTime() const override { return _lastAdFinishTime; }
    bool IsAdReady(EAdUnit unit) const override;
    Platform::CTask<bool> PlayAd(std::shared_ptr<const ICustomAdData> customData, EAdUnit unit,
                                 Platform::CCancellationToken token) override;
    Platform::CTask<> InitializeProviderAsync(std::shared_ptr<const IAdsProviderInitializationData> settings,
                                              Platform::CCancellationToken token) override;
    void Initialize() override {}
    void TryEnableInterstitialAds() override;
    bool CanPlayInterstitialAd(const ICustomAdData*) const override { return true; }

    /// Passed on to the provider when the application is paused or resumed.
    void OnApplicationPause(bool isPaused);

protected:
    OrvaneEngine::IEventBus& EventBus() const { return *_eventBus; }

private:
    void OnProviderInitialized();
    void OnProviderAdReady(EAdUnit unit);
    void OnProviderAdClicked(EAdUnit unit, std::shared_ptr<const IAdInfo> adInfo);
    void OnProviderAdImpression(std::shared_ptr<const IAdImpressionInfo> impressionInfo, EAdUnit unit);
    void ProcessAdResult(const CAdPlayResult& result);
    void OnAdSucceeded(const CAdPlayResult& result);
    void OnAdFailed(const CAdPlayResult& result);
    void OnAdClosed(const CAdPlayResult& result);
    bool ShouldBeMarkedAsSucceeded(const CPlayAdCommand& command) const;
    std::shared_ptr<const ICustomAdData> ActiveCustomData() const;

    std::unique_ptr<CPersonalizedAdsStatusProvider> _personalizedAdsStatusProvider;
    bool _providerInitializationRequested = false;
    std::optional<CPlayAdCommand> _activeCommand;
    Platform::CServiceRef<OrvaneEngine::IAudioManager> _audioManager;
    Platform::CServiceRef<IAdsProvider> _adsProvider;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    float _lastAdFinishTime = 0;
};

} // namespace Tessaro
