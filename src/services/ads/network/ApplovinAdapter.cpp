/*
 * Drives the mediation SDK for rewarded and interstitial ads and turns its callbacks into the
 * provider's callbacks and play results. InitializeProvider stores the settings and starts a wait;
 * once the SDK is up, the rewarded ad loads, while interstitials wait for
 * TryEnableInterstitialAds. One listener per format forwards SDK events to the adapter. The
 * callbacks and PlayAd meet in _pendingPlayResult: the callbacks fill it, and PlayAd polls it each
 * frame and empties it. A hidden or failed ad starts the next load, and failed loads are retried
 * with a growing delay.
 */
#include "services/ads/network/ApplovinAdapter.h"

#include "platform/core/text/Format.h"
#include "engine/cancellation/CtsProvider.h"
#include "engine/logging/LoggerExtensions.h"
#include "services/ads/network/ApplovinInitializer.h"
#include "services/attribution/Singular.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Tessaro
{

/// The network's callbacks of one format, handed to the adapter.
class CApplovinAdapter::CListener final : public IMediationAdListener
{
public:
    // Holds the adapter by reference, so the listener must not outlive it; the adapter owns both
    // of its listeners.
    CListener(CApplovinAdapter& adapter, EMediationAdFormat format) : _adapter(adapter), _format(format) {}

    void OnAdLoaded(const SMediationAdInfo&) override { _adapter.OnLoaded(_format); }
    void OnAdLoadFailed(const std::string&, const SMediationErrorInfo&) override { _adapter.OnLoadFailed(_format); }
    void OnAdDisplayFailed(const SMediationErrorInfo&, const SMediationAdInfo& info) override { _adapter.OnDisplayFailed(_format, info); }
    // Nothing to do: CBaseAdsManager sends its started signal before it asks for the show.
    void OnAdDisplayed(const SMediationAdInfo&) override {}
    void OnAdClicked(const SMediationAdInfo& info) override { _adapter.OnClicked(_format, info); }
    void OnAdHidden(const SMediationAdInfo& info) override { _adapter.OnHidden(_format, info); }
    void OnAdRevenuePaid(const SMediationAdInfo& info) override { _adapter.TrackAdRevenue(_format, info); }
    void OnAdReceivedReward(const SMediationAdInfo& info) override
    {
        // Only a rewarded ad may end through a reward; otherwise an interstitial could leave a
        // Success result pending.
        if (_format == EMediationAdFormat::Rewarded)
        {
            _adapter.OnReceivedReward(info);
        }
    }

private:
    CApplovinAdapter& _adapter;
    EMediationAdFormat _format;
};

namespace Detail
{

EAdUnit UnitOf(EMediationAdFormat format)
{
    return format == EMediationAdFormat::Rewarded ? EAdUnit::Rewarded : EAdUnit::Interstitial;
}

} // namespace Detail

CApplovinAdapter::CApplovinAdapter(IApplovinInitializer& initializer, OrvaneEngine::ICtsProvider& ctsProvider, ISingular& singular,
                                   IMediationSdk& sdk, OrvaneEngine::ILogger& logger)
    : _initializer(initializer),
      _ctsProvider(ctsProvider),
      _singular(singular),
      _sdk(sdk),
      _logger(logger),
      _interstitialListener(std::make_unique<CListener>(*this, EMediationAdFormat::Interstitial)),
      _rewardedListener(std::make_unique<CListener>(*this, EMediationAdFormat::Rewarded))
{
}

// The SDK was given raw pointers to listeners this object owns, so they are withdrawn before the
// members are destroyed.
CApplovinAdapter::~CApplovinAdapter()
{
    _sdk.SetListener(EMediationAdFormat::Interstitial, nullptr);
    _sdk.SetListener(EMediationAdFormat::Rewarded, nullptr);
}

// Doubles the wait with each attempt until the exponent reaches MaxRetryExponent. Below that cap,
// attempts 1, 2 and 3 wait 2, 4 and 8 seconds.
double CApplovinAdapter::RetryDelaySeconds(int retryAttempt)
{
    return std::pow(2.0, std::min(MaxRetryExponent, retryAttempt));
}

// Returns a reference into _settings, valid only while those settings stay in place. Throws if
// InitializeProvider has not stored them yet.
const std::string& CApplovinAdapter::AdUnitId(EMediationAdFormat format) const
{
    if (!_settings)
    {
        throw std::logic_error("the ads provider has no ad units before it is initialized");
    }
    return format == EMediationAdFormat::Rewarded ? _settings->RewardedAdUnitId : _settings->InterstitialAdUnitId;
}

// Accepts only a CApplovinConfig and throws std::bad_cast for other settings, before anything has
// been changed.
void CApplovinAdapter::InitializeProvider(const IAdsProviderInitializationData& settings, bool)
{
    const auto* config = dynamic_cast<const CApplovinConfig*>(&settings);
    if (!config)
    {
        throw std::bad_cast();
    }
    // Stored before the start-up task is launched, because its first Load looks up the ad unit id
    // here.
    _settings = *config;
    StartAfterInitialization(_ctsProvider.Token()).Forget();
    _initializer.Initialize({config->RewardedAdUnitId, config->InterstitialAdUnitId});
}

Platform::CTask<> CApplovinAdapter::StartAfterInitialization(Platform::CCancellationToken token)
{
    co_await _initializer.WaitForInitializationAsync(token);
    // The listener is set before the load, so that the load's outcome has somewhere to go.
    _sdk.SetListener(EMediationAdFormat::Rewarded, _rewardedListener.get());
    Load(EMediationAdFormat::Rewarded);
    // Set ahead of the callback, so a handler that calls TryEnableInterstitialAds gets past its
    // check.
    _isInitialized = true;
    // Calling a local copy keeps the running function alive even if its handler replaces
    // Initialized.
    if (auto callback = Initialized)
    {
        callback();
    }
}

// A call before the start is dropped, not remembered, so it has to be repeated once the provider
// is up. After the first effective call, further ones do nothing and cause no second load.
void CApplovinAdapter::TryEnableInterstitialAds()
{
    if (_interstitialAdsEnabled || !_isInitialized)
    {
        return;
    }
    _interstitialAdsEnabled = true;
    _sdk.SetListener(EMediationAdFormat::Interstitial, _interstitialListener.get());
    Load(EMediationAdFormat::Interstitial);
}

// False until the settings are stored. A unit other than the two shown formats throws, so
// EAdUnit::None is not a valid question.
bool CApplovinAdapter::IsAdReady(EAdUnit unit) const
{
    switch (unit)
    {
    case EAdUnit::Interstitial:
        return _settings && _sdk.IsAdReady(EMediationAdFormat::Interstitial, _settings->InterstitialAdUnitId);
    case EAdUnit::Rewarded:
        return _settings && _sdk.IsAdReady(EMediationAdFormat::Rewarded, _settings->RewardedAdUnitId);
    default:
        throw std::logic_error(Platform::Format("Ad unit {0} is not implemented", Platform::EnumName(unit)));
    }
}

Platform::CTask<CAdPlayResult> CApplovinAdapter::PlayAd(EAdUnit unit, Platform::CCancellationToken token)
{
    // Drops a result left by an earlier show. If PlayAd takes a reward's Success before the ad is
    // hidden, OnHidden then finds nothing pending and stores Closed, which would end the next show
    // at once. Clearing before ShowAd also keeps a result reported during that call.
    _pendingPlayResult.reset();
    switch (unit)
    {
    case EAdUnit::Rewarded:
        _sdk.ShowAd(EMediationAdFormat::Rewarded, AdUnitId(EMediationAdFormat::Rewarded));
        break;
    case EAdUnit::Interstitial:
        _sdk.ShowAd(EMediationAdFormat::Interstitial, AdUnitId(EMediationAdFormat::Interstitial));
        break;
    default:
        throw std::out_of_range("adUnit");
    }
    // No time-out: the show ends only when the network reports.
    while (!_pendingPlayResult)
    {
        co_await Platform::NextFrame();
        token.ThrowIfCancellationRequested();
    }
    // Copied out first, since the reset destroys the stored value.
    CAdPlayResult result = *_pendingPlayResult;
    _pendingPlayResult.reset();
    co_return result;
}

void CApplovinAdapter::Load(EMediationAdFormat format)
{
    _sdk.LoadAd(format, AdUnitId(format));
}

Platform::CTask<> CApplovinAdapter::LoadAfterDelay(EMediationAdFormat format, double seconds)
{
    co_await Platform::Delay(seconds);
    Load(format);
}

// A successful load sets the format's retry count back to zero, so the next failure starts again
// from the shortest delay.
void CApplovinAdapter::OnLoaded(EMediationAdFormat format)
{
    (format == EMediationAdFormat::Rewarded ? _rewardedRetryAttempt : _interstitialRetryAttempt) = 0;
    if (auto callback = AdReady)
    {
        callback(Detail::UnitOf(format));
    }
}

void CApplovinAdapter::OnLoadFailed(EMediationAdFormat format)
{
    int& attempt = format == EMediationAdFormat::Rewarded ? _rewardedRetryAttempt : _interstitialRetryAttempt;
    // Counted before the delay is computed, so the first failure waits 2 seconds, not 1. The two
    // formats count separately.
    ++attempt;
    LoadAfterDelay(format, RetryDelaySeconds(attempt)).Forget();
}

void CApplovinAdapter::OnDisplayFailed(EMediationAdFormat format, const SMediationAdInfo& info)
{
    // Requests a replacement ad right away; the failed result is what releases the loop in PlayAd.
    Load(format);
    _pendingPlayResult.emplace(EAdPlayResult::Failed, std::make_shared<CApplovinAdInfo>(info));
}

void CApplovinAdapter::OnHidden(EMediationAdFormat format, const SMediationAdInfo& info)
{
    Load(format);
    // A rewarded ad whose reward came first has ended as a success.
    if (format == EMediationAdFormat::Rewarded && _pendingPlayResult)
    {
        return;
    }
    // For an interstitial this is the usual end, and CBaseAdsManager reports it as a success. For
    // a rewarded ad it means that no reward is pending.
    _pendingPlayResult.emplace(EAdPlayResult::Closed, std::make_shared<CApplovinAdInfo>(info));
}

// Stores the success without loading a new ad; the next load starts in OnHidden.
void CApplovinAdapter::OnReceivedReward(const SMediationAdInfo& info)
{
    OrvaneEngine::Logger::LogInfo(_logger, Platform::Format("AppLovin: AdSucceeded - {0}", info.Revenue));
    _pendingPlayResult.emplace(EAdPlayResult::Success, std::make_shared<CApplovinAdInfo>(info));
}

void CApplovinAdapter::OnClicked(EMediationAdFormat format, const SMediationAdInfo& info)
{
    if (auto callback = AdClicked)
    {
        callback(Detail::UnitOf(format), std::make_shared<CApplovinAdInfo>(info));
    }
}

void CApplovinAdapter::TrackAdRevenue(EMediationAdFormat format, const SMediationAdInfo& info)
{
    if (auto callback = AdImpression)
    {
        callback(std::make_shared<CApplovinAdImpressionInfo>(info), Detail::UnitOf(format));
    }
    // Runs for every paid impression, even when no AdImpression handler is set.
    _singular.LogAdRevenue(info.Revenue, info.NetworkName, info.AdUnitIdentifier);
}

} // namespace Tessaro
