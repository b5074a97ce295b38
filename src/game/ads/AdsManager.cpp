/*
 * Decides whether an ad request is skipped, played, replaced or refused, and tells the player why
 * when it fails. Requests arrive over the event bus, either fire-and-forget or awaited, and both
 * meet in OnPlayAdSignalAsync. That asks for a skip first, then takes the rewarded or the
 * interstitial path, which end in the base class's PlayAd. Inject must run before Initialize,
 * because the handlers registered there use the injected services.
 */
#include "game/ads/AdsManager.h"

#include "engine/cancellation/CtsProvider.h"
#include "engine/events/EventBus.h"
#include "engine/infoviews/SimpleTooltip.h"
#include "services/ads/AdSignals.h"
#include "services/ads/network/IAdsProvider.h"
#include "game/config/remote/RemoteConfig.h"
#include "game/messages/account/AccountSignals.h"
#include "game/messages/economy/AdData.h"
#include "game/messages/economy/EconomyRequests.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/shell/ConnectionStatusProvider.h"

#include <algorithm>

namespace Morvik
{

using Tessaro::EAdUnit;

void CAdsManager::Inject(Tessaro::IAdsProvider& adsProvider, OrvaneEngine::IAudioManager& audioManager, OrvaneEngine::IEventBus& eventBus,
                         OrvaneEngine::ILogger& logger, Tessaro::IConsentSdk& consentSdk,
                         CConnectionStatusProvider& connectionStatusProvider, IRemoteConfig& remoteConfig,
                         OrvaneEngine::ICtsProvider& ctsProvider)
{
    CBaseAdsManager::Inject(adsProvider, audioManager, eventBus, logger, consentSdk);
    _connectionStatusProvider = &connectionStatusProvider;
    _remoteConfig = &remoteConfig;
    _ctsProvider = &ctsProvider;
}

void CAdsManager::Initialize()
{
    CBaseAdsManager::Initialize();
    // CPlayAdRequest gets two handlers: this one drops the result, while the async one below
    // answers with a CPlayAdResponse.
    EventBus().AddTaskHandler(this, &CAdsManager::OnPlayAdSignal);
    EventBus().AddTaskHandler(this, &CAdsManager::OnRefreshInterstitial);
    EventBus().AddAsyncTaskHandler(this, &CAdsManager::OnPlayAdRequestAsync);
    EventBus().Subscribe(this, &CAdsManager::OnGameModeLoadStarted);
    EventBus().Subscribe(this, &CAdsManager::OnApplicationPaused);
    EventBus().Subscribe(this, &CAdsManager::OnApplicationResumed);
}

void CAdsManager::OnApplicationPaused(const CApplicationPauseSignal&)
{
    OnApplicationPause(true);
}

void CAdsManager::OnApplicationResumed(const CApplicationResumeSignal&)
{
    OnApplicationPause(false);
}

void CAdsManager::OnPlayAdSignal(const CPlayAdRequest& request)
{
    // Placement and unit are passed by value, so the task does not depend on the request after
    // this call returns. The sender has no token of its own here, so the provider's is used.
    OnPlayAdSignalAsync(request.Placement, request.Unit, _ctsProvider->Token()).Forget();
}

void CAdsManager::OnRefreshInterstitial(const CRefreshInterstitialRequest&) {}

Platform::CTask<CPlayAdResponse> CAdsManager::OnPlayAdRequestAsync(const CPlayAdRequest& request, Platform::CCancellationToken token)
{
    const bool success = co_await OnPlayAdSignalAsync(request.Placement, request.Unit, token);
    co_return CPlayAdResponse(success);
}

void CAdsManager::OnGameModeLoadStarted(const CGameModeLoadStartedSignal&)
{
    TryEnableInterstitialAds();
}

Platform::CTask<bool> CAdsManager::OnPlayAdSignalAsync(ServerData::EAdPlacement placement, EAdUnit unit, Platform::CCancellationToken token)
{
    const auto skip = EventBus().ProcessTask<CTrySkipAdRequest, CTrySkipAdResponse>(CTrySkipAdRequest(unit, placement));
    // An empty answer counts as not skipped, and the ad goes ahead. A skip reports success to the
    // caller as if the ad had been watched, but does not send CRewardedAdOpportunityUsedSignal.
    if (skip && skip->IsSkipped)
    {
        co_return true;
    }
    if (unit == EAdUnit::Rewarded)
    {
        const bool success = co_await PlayRewardedWithFallbackAsync(placement, token);
        // Success may also come from the interstitial fallback, so the opportunity counts as used
        // in that case too.
        if (success)
        {
            EventBus().Send(CRewardedAdOpportunityUsedSignal());
        }
        co_return success;
    }
    co_return co_await PlayInterstitialAsync(placement, token);
}

Platform::CTask<bool> CAdsManager::PlayRewardedWithFallbackAsync(ServerData::EAdPlacement placement, Platform::CCancellationToken token)
{
    const bool online = _connectionStatusProvider->IsOnline();
    const bool offlineAllowed = _remoteConfig->GetValue(ERemoteConfigKey::OfflineRewardedAdToggle).BoolValue;
    const bool rewardedReady = IsAdReady(EAdUnit::Rewarded);
    // Being offline blocks a ready ad only while the toggle is off. With a ready ad, offline and
    // the toggle false, this test fails and the fallback is tried next.
    if (rewardedReady && (online || offlineAllowed))
    {
        co_return co_await PlayAd(std::make_shared<CAdData>(placement), EAdUnit::Rewarded, token);
    }
    // There is no connection check here: a ready interstitial can stand in for the rewarded ad
    // even offline.
    if (_remoteConfig->GetValue(ERemoteConfigKey::InterstitialFallbackForRewardedToggle).BoolValue && IsAdReady(EAdUnit::Interstitial))
    {
        // The extra true marks the data as a rewarded fallback, which CanPlayInterstitialAd looks
        // for; without the mark it would refuse most placements.
        co_return co_await PlayAd(std::make_shared<CAdData>(placement, true), EAdUnit::Interstitial, token);
    }
    // The connection decides the reason given. Offline, the request is reported as blocked even if
    // no rewarded ad was ready either.
    if (online)
    {
        EventBus().Send(Tessaro::CAdNotReadySignal(std::make_shared<CAdData>(placement), EAdUnit::Rewarded));
    }
    else
    {
        EventBus().Send(Tessaro::CAdOfflineBlockedSignal(std::make_shared<CAdData>(placement), EAdUnit::Rewarded));
        ShowOfflineTooltip();
    }
    co_return false;
}

Platform::CTask<bool> CAdsManager::PlayInterstitialAsync(ServerData::EAdPlacement placement, Platform::CCancellationToken token)
{
    if (!_connectionStatusProvider->IsOnline())
    {
        // Only placements on the ignore list get a message; the others fail silently, online or
        // offline.
        if (IsIgnoredPlacement(placement))
        {
            EventBus().Send(Tessaro::CAdOfflineBlockedSignal(std::make_shared<CAdData>(placement), EAdUnit::Interstitial));
            ShowOfflineTooltip();
        }
        co_return false;
    }
    const bool played = co_await PlayAd(std::make_shared<CAdData>(placement), EAdUnit::Interstitial, token);
    // Readiness is checked again after the attempt, so the tooltip appears when no ad is
    // available, not when a ready one failed to play.
    if (!played && IsIgnoredPlacement(placement) && !IsAdReady(EAdUnit::Interstitial))
    {
        EventBus().Send(OrvaneEngine::CSignalTooltip("Ads.NotReady", true));
    }
    co_return played;
}

bool CAdsManager::CanPlayInterstitialAd(const Tessaro::ICustomAdData* customData) const
{
    // The casts give null for missing data or data of another type, so such a request falls
    // through to the refusal at the end.
    if (const auto* fallback = dynamic_cast<const IRewardedFallback*>(customData); fallback && fallback->IsRewardedFallback())
    {
        return true;
    }
    if (const auto* adData = dynamic_cast<const CAdData*>(customData); adData && IsIgnoredPlacement(adData->Placement()))
    {
        return true;
    }
    // The player's no-ads benefit is always in force: the interstitials after results, before a mission and between
    // loading and starting a mode never play.
    return false;
}

void CAdsManager::TryEnableInterstitialAds()
{
    // Does nothing once enabled. If the player is offline, the next game mode load tries again.
    if (!InterstitialAdsEnabled() && _connectionStatusProvider->IsOnline())
    {
        CBaseAdsManager::TryEnableInterstitialAds();
    }
}

bool CAdsManager::IsIgnoredPlacement(ServerData::EAdPlacement placement) const
{
    // This list both lets an interstitial through in CanPlayInterstitialAd and turns on the
    // failure messages in PlayInterstitialAsync, so adding a placement changes both.
    return std::ranges::find(_ignoreInterstitialPlaytimePlacements, placement) != _ignoreInterstitialPlaytimePlacements.end();
}

void CAdsManager::ShowOfflineTooltip()
{
    EventBus().Send(OrvaneEngine::CSignalTooltip("Tooltip.NotInternetConnection", true));
}

} // namespace Morvik
