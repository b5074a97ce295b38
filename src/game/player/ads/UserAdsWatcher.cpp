/*
 * Keeps a per-day count of rewarded ads, driven by bus signals: a finished ad may raise the count,
 * while a server connect or a server midnight may reset it. The stored day and the count belong
 * together, since the day decides whether the count still holds.
 */
#include "game/player/ads/UserAdsWatcher.h"

#include "engine/events/EventBus.h"
#include "services/ads/AdSignals.h"
#include "game/messages/account/ServerSignals.h"
#include "game/messages/account/UserRequests.h"
#include "game/messages/economy/AdData.h"
#include "game/player/IConnectionStatusProvider.h"

namespace Morvik
{

namespace UserAdsWatcherDetail
{

bool CountsAsRewarded(const Tessaro::CAdSucceededSignal& signal)
{
    if (signal.Unit == Tessaro::EAdUnit::Rewarded)
    {
        return true;
    }
    // The cast gives null both for absent custom data and for data of another kind, so either case
    // falls through to the placement check.
    const auto* fallback = dynamic_cast<const IRewardedFallback*>(signal.CustomData.get());
    if (fallback && fallback->IsRewardedFallback())
    {
        return true;
    }
    // The lucky wheel plays an interstitial for its extra spins and pays out like a rewarded ad.
    const auto* placement = dynamic_cast<const IAdPlacement*>(signal.CustomData.get());
    return signal.Unit == Tessaro::EAdUnit::Interstitial && placement && placement->Placement() == ServerData::EAdPlacement::LuckyWheel;
}

} // namespace UserAdsWatcherDetail

void CUserAdsWatcher::Initialize()
{
    _eventBus.Subscribe(this, &CUserAdsWatcher::OnAdSucceeded);
    _eventBus.Subscribe(this, &CUserAdsWatcher::OnServerTimeMidnight);
    _eventBus.Subscribe(this, &CUserAdsWatcher::OnServerConnectResponse);
}

void CUserAdsWatcher::Setup(const ServerData::IAdsWatcherData* data)
{
    if (!data)
    {
        return;
    }
    _targetMidnightToResetProgress = data->TargetMidnightToResetProgress();
    _countAdsWatchedToday = data->CountWatchedAds();
}

std::int64_t CUserAdsWatcher::GetCurrentMidnight() const
{
    const auto midnight = _eventBus.ProcessTask<CGetServerMidnightRequest, CGetServerMidnightResponse>(CGetServerMidnightRequest());
    return midnight.value().MidnightServerTime.InMilliseconds();
}

void CUserAdsWatcher::TryResetProgress(std::int64_t storedTarget)
{
    // The request answers in milliseconds while the stored target is in seconds: 1,700,006,400,000
    // becomes 1,700,006,400.
    const std::int64_t midnight = GetCurrentMidnight() / 1000;
    // An equal target means the same server day, so reconnecting within it keeps the count. A
    // target of 0, the initial value, is behind a real server midnight and starts the first day.
    if (storedTarget < midnight)
    {
        _targetMidnightToResetProgress = midnight;
        _countAdsWatchedToday = 0;
    }
}

void CUserAdsWatcher::OnServerConnectResponse(const CServerConnectResponseSignal&)
{
    TryResetProgress(_targetMidnightToResetProgress);
}

void CUserAdsWatcher::OnServerTimeMidnight(const CServerTimeMidnightSignal&)
{
    // Offline the server's day is not known for sure; the count carries on until the next connect.
    if (_connectionStatus.ServerConnectionEstablished())
    {
        TryResetProgress(_targetMidnightToResetProgress);
    }
}

void CUserAdsWatcher::OnAdSucceeded(const Tessaro::CAdSucceededSignal& signal)
{
    if (!UserAdsWatcherDetail::CountsAsRewarded(signal))
    {
        return;
    }
    const auto completed = _eventBus.ProcessTask<CGetCompletedNormalMissionsRequest, CGetCompletedNormalMissionsResponse>(
        CGetCompletedNormalMissionsRequest(true));
    // An unanswered request counts as too little progress. With the threshold at 8, a player with
    // 7 completed missions is skipped and one with 8 is counted.
    if (!completed || completed->CompletedNormalMissions < CompletedMissionsToCount)
    {
        return;
    }
    ++_countAdsWatchedToday;
    _eventBus.Send(CUserAdsWatcherDataChangedSignal());
}

} // namespace Morvik
