/*
 * Signals arm an interstitial, and a later CPlayInterstitialRequest plays it. The end of a
 * gameplay mission arms one placement; a lucky wheel result can replace it with the mission-start
 * placement when the next mode loads. TryShowInterstitialAd sends whatever is armed over the event
 * bus as a CPlayAdRequest and then disarms it. Counting runs apart from this, on the success
 * signal.
 */
#include "game/ads/InterstitialAdsHandler.h"

#include "engine/events/EventBus.h"
#include "data/campaign/CampaignIds.h"
#include "services/ads/AdSignals.h"
#include "game/config/remote/RemoteConfig.h"
#include "game/messages/economy/EconomyRequests.h"
#include "game/messages/economy/ProgressionSignals.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/messages/modes/GameModeQueries.h"
#include "game/messages/modes/LoadingRequests.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/modes/GameModeManager.h"

namespace Morvik
{

void CInterstitialAdsHandler::Initialize()
{
    _eventBus.Subscribe(this, &CInterstitialAdsHandler::TryRunInterstitialAdOnMissionResultsClosed);
    _eventBus.Subscribe(this, &CInterstitialAdsHandler::TryRunInterstitialAdOnMissionStart);
    _eventBus.Subscribe(this, &CInterstitialAdsHandler::OnLuckyWheelFinished);
    _eventBus.AddAsyncTaskHandler(this, &CInterstitialAdsHandler::TryShowInterstitialAd);
    _eventBus.Subscribe(this, &CInterstitialAdsHandler::OnAdSucceeded);
}

void CInterstitialAdsHandler::TryRunInterstitialAdOnMissionResultsClosed(const CMissionEndSignal&)
{
    if (!GameModeQueries::IsGamePlay(_gameModeManager.CurrentGameModeData().get()))
    {
        return;
    }
    const bool isDuel = GameModeQueries::IsCurrentMissionType(&_gameModeManager, ServerData::EMissionType::Duel);
    // Arming again before a request arrives overwrites the placement, so a single ad is pending at
    // a time and the latest reason wins.
    _adPlacement = isDuel ? ServerData::EAdPlacement::DuelEnd : ServerData::EAdPlacement::MissionEnd;
    _showAd = true;
}

void CInterstitialAdsHandler::OnLuckyWheelFinished(const CLuckyWheelFinishedSignal& signal)
{
    _hasLuckyWheelResult = true;
    _isLuckyWheelPremiumClaimed = signal.IsPremiumRewardClaimed;
}

void CInterstitialAdsHandler::TryRunInterstitialAdOnMissionStart(const CGameModeLoadStartedSignal& signal)
{
    // A finished wheel with its premium reward unclaimed, then a gameplay load with the variant at
    // 1, arms MissionStart. With the variant at 0 nothing changes here, and an ad armed by the
    // mission's end stays pending.
    const bool allowed = GameModeQueries::IsGamePlay(signal.GameMode.get()) && _hasLuckyWheelResult && !_isLuckyWheelPremiumClaimed &&
                         _remoteConfig.GetValue(ERemoteConfigKey::AdBeforeMissionVariant).IntValue != 0;
    // Cleared on every load, allowed or not, so one wheel result serves at most the next load.
    _hasLuckyWheelResult = false;
    _isLuckyWheelPremiumClaimed = false;
    if (allowed)
    {
        _showAd = true;
        _adPlacement = ServerData::EAdPlacement::MissionStart;
    }
}

Platform::CTask<> CInterstitialAdsHandler::TryShowInterstitialAd(const CPlayInterstitialRequest&, Platform::CCancellationToken token)
{
    if (!_showAd)
    {
        co_return;
    }
    co_await _eventBus.ProcessTaskAsync<CPlayAdRequest, CPlayAdResponse>(CPlayAdRequest(_adPlacement, Tessaro::EAdUnit::Interstitial),
                                                                         token);
    // The response is not read, so an ad that did not play is disarmed too. An exception out of
    // the await skips this line and leaves the ad armed.
    _showAd = false;
}

void CInterstitialAdsHandler::OnAdSucceeded(const Tessaro::CAdSucceededSignal& signal)
{
    if (signal.Unit == Tessaro::EAdUnit::Interstitial)
    {
        ++CountShownAds;
    }
}

} // namespace Morvik
