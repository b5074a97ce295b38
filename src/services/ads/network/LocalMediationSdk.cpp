/*
 * Simulates a mediation network with timers and a placeholder screen. Each format has a slot
 * holding its last loaded ad unit, a ready flag and a listener, while _showing allows one ad on
 * screen across both formats. A load waits, then fills the slot or reports a failure; a show
 * empties the slot and presents the screen. The screen's calls then drive the click, reward and
 * hidden callbacks, and count only while _showing is set.
 */
#include "services/ads/network/LocalMediationSdk.h"

#include "platform/core/text/Format.h"

#include <algorithm>

namespace Tessaro
{

ELocalAdFailure CLocalMediationSdk::ParseFailure(const std::string& text)
{
    const std::string lower = Platform::ToLower(text);
    if (lower == "load")
    {
        return ELocalAdFailure::Load;
    }
    return lower == "display" ? ELocalAdFailure::Display : ELocalAdFailure::None;
}

void CLocalMediationSdk::Initialize(const std::vector<std::string>& adUnitIds)
{
    _adUnitIds = adUnitIds;
    // The start runs on as a detached task, so this call returns before SdkInitialized is raised.
    ReportInitialized().Forget();
}

Platform::CTask<> CLocalMediationSdk::ReportInitialized()
{
    // A real network reports its start later, never from inside the call.
    co_await Platform::NextFrame();
    _initialized = true;
    // A copy, as the listener may let go of itself while it runs.
    if (auto callback = SdkInitialized)
    {
        callback();
    }
}

void CLocalMediationSdk::SetListener(EMediationAdFormat format, IMediationAdListener* listener)
{
    Unit(format).Listener = listener;
}

void CLocalMediationSdk::LoadAd(EMediationAdFormat format, const std::string& adUnitId)
{
    Load(format, adUnitId).Forget();
}

// The id is taken by value because the coroutine outlives the caller's string.
Platform::CTask<> CLocalMediationSdk::Load(EMediationAdFormat format, std::string adUnitId)
{
    co_await Platform::DelayUnscaled(_settings.LoadSeconds);
    SUnit& unit = Unit(format);
    // Checked after the delay, so a load requested before the network is up still succeeds if the
    // start is reported meanwhile.
    const bool known = _initialized && std::ranges::find(_adUnitIds, adUnitId) != _adUnitIds.end();
    if (!known || _settings.Failure() == ELocalAdFailure::Load)
    {
        // A failed load also discards an ad of this format that was loaded earlier.
        unit.Ready = false;
        if (unit.Listener)
        {
            unit.Listener->OnAdLoadFailed(adUnitId, {NoFillCode, known ? "No fill" : "Unknown ad unit"});
        }
        co_return;
    }
    unit.AdUnitId = adUnitId;
    unit.Ready = true;
    if (unit.Listener)
    {
        unit.Listener->OnAdLoaded(AdInfo(format));
    }
}

bool CLocalMediationSdk::IsAdReady(EMediationAdFormat format, const std::string& adUnitId) const
{
    const SUnit& unit = _units[static_cast<int>(format)];
    // The slot keeps only the latest unit: after loading "a" and then "b" in one format, "a" is no
    // longer ready.
    return unit.Ready && unit.AdUnitId == adUnitId;
}

void CLocalMediationSdk::ShowAd(EMediationAdFormat format, const std::string& adUnitId)
{
    SUnit& unit = Unit(format);
    // A show refused because another ad is on screen leaves this unit's ready flag as it was, so
    // its ad can be shown later.
    if (!IsAdReady(format, adUnitId) || _showing)
    {
        FailDisplay(format, {DisplayErrorCode, "No ad ready to show"}).Forget();
        return;
    }
    // A shown ad is used up, whatever happens next.
    unit.Ready = false;
    if (_settings.Failure() == ELocalAdFailure::Display || !_screen)
    {
        FailDisplay(format, {DisplayErrorCode, _screen ? "The ad failed to display" : "No screen to display the ad on"}).Forget();
        return;
    }
    // Set before Present, because the OnScreen calls are ignored while _showing is empty.
    _showing = format;
    _rewardEarned = false;
    const float seconds = format == EMediationAdFormat::Rewarded ? _settings.RewardedSeconds : _settings.InterstitialSeconds;
    _screen->Present(format, seconds);
    if (unit.Listener)
    {
        unit.Listener->OnAdDisplayed(AdInfo(format));
        unit.Listener->OnAdRevenuePaid(AdInfo(format));
    }
}

Platform::CTask<> CLocalMediationSdk::FailDisplay(EMediationAdFormat format, SMediationErrorInfo error)
{
    // Waiting a frame keeps the failure callback from running inside ShowAd, before its caller has
    // begun to wait for the outcome.
    co_await Platform::NextFrame();
    if (auto* listener = Unit(format).Listener)
    {
        listener->OnAdDisplayFailed(error, AdInfo(format));
    }
}

void CLocalMediationSdk::OnScreenWatchedToEnd()
{
    if (!_showing || _rewardEarned)
    {
        return;
    }
    // The reward is paid as the player leaves the ad, so the game stays muted and locked until then.
    _rewardEarned = true;
}

void CLocalMediationSdk::OnScreenClicked()
{
    if (!_showing)
    {
        return;
    }
    if (auto* listener = Unit(*_showing).Listener)
    {
        listener->OnAdClicked(AdInfo(*_showing));
    }
}

void CLocalMediationSdk::OnScreenClosed()
{
    if (!_showing)
    {
        return;
    }
    const EMediationAdFormat format = *_showing;
    // Cleared before the listener runs, so a second close does nothing and the listener may show
    // another ad from its callback.
    _showing.reset();
    if (auto* listener = Unit(format).Listener)
    {
        // The reward comes before the hidden callback, so it is known when the ad ends. A rewarded
        // ad closed early gives only OnAdHidden, as does an interstitial watched to its end.
        if (_rewardEarned && format == EMediationAdFormat::Rewarded)
        {
            listener->OnAdReceivedReward(AdInfo(format));
        }
        listener->OnAdHidden(AdInfo(format));
    }
}

SMediationAdInfo CLocalMediationSdk::AdInfo(EMediationAdFormat format) const
{
    const SUnit& unit = _units[static_cast<int>(format)];
    return SMediationAdInfo{unit.AdUnitId, NetworkName, format == EMediationAdFormat::Rewarded ? "REWARDED" : "INTER", "exact", 0.0};
}

} // namespace Tessaro
