#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "services/ads/network/ApplovinConfig.h"
#include "services/ads/network/IAdsProvider.h"
#include "services/ads/network/MediationSdk.h"

#include <optional>

namespace OrvaneEngine
{
class ICtsProvider;
class ILogger;
} // namespace OrvaneEngine

namespace Tessaro
{

class IApplovinInitializer;
class ISingular;

/// The ads provider on devices: puts the mediation network behind IAdsProvider, keeps one rewarded and one
/// interstitial ad loaded (retrying failed loads with a growing delay), shows one on request and waits for the
/// network's callbacks to say how it ended.
class CApplovinAdapter final : public IAdsProvider, public Platform::CLifetimeOwner
{
public:
    /// What the network says about the ad it showed.
    class CApplovinAdInfo final : public IAdInfo
    {
    public:
        explicit CApplovinAdInfo(const SMediationAdInfo& info) : _info(info) {}
        std::string AdNetwork() const override { return _info.NetworkName; }
        std::string AdUnit() const override { return _info.AdUnitIdentifier; }
        double Revenue() const override { return _info.Revenue; }

    private:
        SMediationAdInfo _info;
    };

    /// A paid impression as the network reports it.
    class CApplovinAdImpressionInfo final : public IAdImpressionInfo
    {
    public:
        explicit CApplovinAdImpressionInfo(const SMediationAdInfo& info) : _info(info) {}
        std::string AdPlatform() const override { return "appLovin"; }
        std::string AdNetwork() const override { return _info.NetworkName; }
        std::string AdUnit() const override { return _info.AdUnitIdentifier; }
        std::string AdFormat() const override { return _info.AdFormat; }
        std::string Currency() const override { return "USD"; }
        std::string Precision() const override { return _info.RevenuePrecision; }
        double Revenue() const override { return _info.Revenue; }

    private:
        SMediationAdInfo _info;
    };

    /// The longest wait between two loads of a unit that keeps failing, as a power of two seconds.
    static constexpr int MaxRetryExponent = 6;

    CApplovinAdapter(IApplovinInitializer& initializer, OrvaneEngine::ICtsProvider& ctsProvider, ISingular& singular, IMediationSdk& sdk,
                     OrvaneEngine::ILogger& logger);
    ~CApplovinAdapter() override;

    bool IsInitialized() const override { return _isInitialized; }
    bool InterstitialAdsEnabled() const override { return _interstitialAdsEnabled; }
    bool IsAdReady(EAdUnit unit) const override;
    Platform::CTask<CAdPlayResult> PlayAd(EAdUnit unit, Platform::CCancellationToken token) override;
    void InitializeProvider(const IAdsProviderInitializationData& settings, bool allowPersonalizedAds) override;
    void OnApplicationPause(bool) override {}
    void TryEnableInterstitialAds() override;

    /// Seconds before the next load after that many failures in a row: 2, 4, 8 ... 64.
    static double RetryDelaySeconds(int retryAttempt);
    int RewardedRetryAttempt() const { return _rewardedRetryAttempt; }

private:
    class CListener;

    Platform::CTask<> StartAfterInitialization(Platform::CCancellationToken token);
    Platform::CTask<> LoadAfterDelay(EMediationAdFormat format, double seconds);
    void Load(EMediationAdFormat format);
    void OnLoaded(EMediationAdFormat format);
    void OnLoadFailed(EMediationAdFormat format);
    void OnDisplayFailed(EMediationAdFormat format, const SMediationAdInfo& info);
    void OnHidden(EMediationAdFormat format, const SMediationAdInfo& info);
    void OnReceivedReward(const SMediationAdInfo& info);
    void OnClicked(EMediationAdFormat format, const SMediationAdInfo& info);
    void TrackAdRevenue(EMediationAdFormat format, const SMediationAdInfo& info);
    const std::string& AdUnitId(EMediationAdFormat format) const;

    IApplovinInitializer& _initializer;
    OrvaneEngine::ICtsProvider& _ctsProvider;
    ISingular& _singular;
    IMediationSdk& _sdk;
    OrvaneEngine::ILogger& _logger;
    int _interstitialRetryAttempt = 0;
    int _rewardedRetryAttempt = 0;
    std::optional<CAdPlayResult> _pendingPlayResult;
    std::optional<CApplovinConfig> _settings;
    bool _isInitialized = false;
    bool _interstitialAdsEnabled = false;
    std::unique_ptr<CListener> _interstitialListener;
    std::unique_ptr<CListener> _rewardedListener;
};

} // namespace Tessaro
