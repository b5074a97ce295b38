/*
 * Runs one ad show from request to outcome and reports it as signals on the bus. Inject must come
 * first, since the other methods use the services it stores. InitializeProviderAsync settles
 * consent, hooks the provider's callbacks and starts it. PlayAd then checks that a show is
 * possible, records it in _activeCommand, waits for the provider and gives the result to
 * ProcessAdResult, whose handlers clear the command and send the outcome. While _activeCommand is
 * set an ad counts as playing, and click and impression signals take their custom data from it.
 */
#include "services/ads/BaseAdsManager.h"

#include "platform/core/tasks/Scheduler.h"
#include "platform/device/Device.h"
#include "engine/audio/IAudioManager.h"
#include "engine/events/EventBus.h"
#include "engine/time/UnixTime.h"
#include "services/ads/AdSignals.h"
#include "services/ads/network/IAdsProvider.h"
#include "services/ads/network/PersonalizedAdsStatusProvider.h"

#include <stdexcept>

namespace Tessaro
{

// The start time is taken on construction, which PlayAd does just before it asks the provider for
// the show; ShouldBeMarkedAsSucceeded measures from here.
CPlayAdCommand::CPlayAdCommand(EAdUnit unit, std::shared_ptr<const ICustomAdData> customData)
    : CustomData(std::move(customData)), StartTime(OrvaneEngine::CUnixTime::GetDateTime()), Unit(unit)
{
}

CBaseAdsManager::CBaseAdsManager() = default;
// Defined here because the header only forward-declares CPersonalizedAdsStatusProvider, and the
// unique_ptr needs the complete type to delete it.
CBaseAdsManager::~CBaseAdsManager() = default;

void CBaseAdsManager::Inject(IAdsProvider& adsProvider, OrvaneEngine::IAudioManager& audioManager, OrvaneEngine::IEventBus& eventBus,
                             OrvaneEngine::ILogger& logger, IConsentSdk& consentSdk)
{
    _personalizedAdsStatusProvider = std::make_unique<CPersonalizedAdsStatusProvider>(logger, consentSdk);
    _adsProvider = &adsProvider;
    _audioManager = &audioManager;
    _eventBus = &eventBus;
}

bool CBaseAdsManager::InterstitialAdsEnabled() const
{
    return _adsProvider->InterstitialAdsEnabled();
}

// The start is checked first, so the provider is not asked about a unit before it is initialized.
bool CBaseAdsManager::IsAdReady(EAdUnit unit) const
{
    return _adsProvider->IsInitialized() && _adsProvider->IsAdReady(unit);
}

void CBaseAdsManager::TryEnableInterstitialAds()
{
    _adsProvider->TryEnableInterstitialAds();
}

void CBaseAdsManager::OnApplicationPause(bool isPaused)
{
    _adsProvider->OnApplicationPause(isPaused);
}

// The settings must not be null, as they are dereferenced after the wait. Taking the shared_ptr by
// value keeps them alive in the coroutine while consent is pending.
Platform::CTask<> CBaseAdsManager::InitializeProviderAsync(std::shared_ptr<const IAdsProviderInitializationData> settings,
                                                           Platform::CCancellationToken token)
{
    if (_providerInitializationRequested)
    {
        co_return;
    }
    // Set before the first suspension, so a second call that arrives while consent is still
    // awaited returns instead of starting the provider twice.
    _providerInitializationRequested = true;
    const bool allowPersonalizedAds = co_await _personalizedAdsStatusProvider->GetCanUsePersonalizedAds(token);
    // The provider may report its start from inside InitializeProvider, so the handlers go first.
    _adsProvider->Initialized = [this] { OnProviderInitialized(); };
    _adsProvider->AdReady = [this](EAdUnit unit) { OnProviderAdReady(unit); };
    _adsProvider->InitializeProvider(*settings, allowPersonalizedAds);
    _adsProvider->AdClicked = [this](EAdUnit unit, std::shared_ptr<const IAdInfo> adInfo) { OnProviderAdClicked(unit, std::move(adInfo)); };
    _adsProvider->AdImpression = [this](std::shared_ptr<const IAdImpressionInfo> impressionInfo, EAdUnit unit)
    { OnProviderAdImpression(std::move(impressionInfo), unit); };
}

void CBaseAdsManager::OnProviderInitialized()
{
    _eventBus->Send(CAdProviderInitialized());
}

void CBaseAdsManager::OnProviderAdReady(EAdUnit unit)
{
    _eventBus->Send(CAdStateChangedSignal(unit, true));
}

void CBaseAdsManager::OnProviderAdClicked(EAdUnit unit, std::shared_ptr<const IAdInfo> adInfo)
{
    _eventBus->Send(CAdClickedSignal(ActiveCustomData(), unit, std::move(adInfo)));
}

void CBaseAdsManager::OnProviderAdImpression(std::shared_ptr<const IAdImpressionInfo> impressionInfo, EAdUnit unit)
{
    // A revenue report may come after the ad has closed; it then carries no caller's data.
    _eventBus->Send(CAdImpressionSignal(ActiveCustomData(), std::move(impressionInfo), unit));
}

// Null when no ad is playing, so signals sent outside a show carry no custom data.
std::shared_ptr<const ICustomAdData> CBaseAdsManager::ActiveCustomData() const
{
    return _activeCommand ? _activeCommand->CustomData : nullptr;
}

// The returned bool follows the raw result, not the signal on the bus. A rewarded ad closed after
// 40 seconds sends CAdSucceededSignal with ClosedButMarkedAsSuccess, yet the caller gets false. An
// interstitial returns true for both Success and Closed.
Platform::CTask<bool> CBaseAdsManager::PlayAd(std::shared_ptr<const ICustomAdData> customData, EAdUnit unit,
                                              Platform::CCancellationToken token)
{
    // Refuses without a signal when the provider has not started or another ad is still active;
    // the latter is what limits the game to one ad at a time.
    if (!_adsProvider->IsInitialized() || _activeCommand)
    {
        co_return false;
    }
    // The derived game's policy decides here, for interstitials only. Its refusal is silent too,
    // unlike the not-ready case below.
    if (unit == EAdUnit::Interstitial && !CanPlayInterstitialAd(customData.get()))
    {
        co_return false;
    }
    if (!IsAdReady(unit))
    {
        _eventBus->Send(CAdNotReadySignal(customData, unit));
        co_return false;
    }
    _eventBus->Send(CAdStartedSignal(customData, unit));
    _activeCommand.emplace(unit, customData);
    _audioManager->MuteAudio(true);
    Platform::CDevice::SetNeverSleep(true);
    // A show cut short by the game's reset leaves neither the sound off nor the ad marked as playing.
    Platform::CScopeGuard restore(
        [this]
        {
            Platform::CDevice::SetNeverSleep(false);
            _audioManager->MuteAudio(false);
            _activeCommand.reset();
        });
    // If this wait or the frames after it throw, the guard undoes the three changes made above and
    // no outcome signal is sent.
    const CAdPlayResult result = co_await _adsProvider->PlayAd(unit, token);
    // The command stays active during these two frames, so IsPlaying is still true and a new
    // PlayAd is refused.
    for (int frame = 0; frame < 2; ++frame)
    {
        co_await Platform::NextFrame();
        token.ThrowIfCancellationRequested();
    }
    // From here the clean-up is done by hand: sound and sleep are restored before the outcome is
    // sent, while the command must survive for ProcessAdResult to read.
    restore.Dismiss();
    Platform::CDevice::SetNeverSleep(false);
    _audioManager->MuteAudio(false);
    ProcessAdResult(result);
    if (unit == EAdUnit::Interstitial)
    {
        co_return result.Result != EAdPlayResult::Failed;
    }
    co_return result.Result == EAdPlayResult::Success;
}

void CBaseAdsManager::ProcessAdResult(const CAdPlayResult& result)
{
    _lastAdFinishTime = static_cast<float>(Platform::CScheduler::Current().Time());
    // Read before the switch because the handlers reset _activeCommand, and the state signal at
    // the end still needs the unit.
    const EAdUnit unit = _activeCommand ? _activeCommand->Unit : EAdUnit::None;
    switch (result.Result)
    {
    case EAdPlayResult::Closed:
        OnAdClosed(result);
        break;
    case EAdPlayResult::Failed:
        OnAdFailed(result);
        break;
    case EAdPlayResult::Success:
        OnAdSucceeded(result);
        break;
    default:
        // The guard in PlayAd is already dismissed, so without this reset the throw would leave
        // the ad marked as playing and block later shows.
        _activeCommand.reset();
        throw std::out_of_range("the ad's result " + std::to_string(static_cast<int>(result.Result)) +
                                " is none of success, failure or closing");
    }
    _eventBus->Send(CAdStateChangedSignal(unit, false));
}

// Compares in ticks and includes the limit itself: with the limit at 30 seconds, a command started
// at second 100 is marked at second 130 but not at second 129.
bool CBaseAdsManager::ShouldBeMarkedAsSucceeded(const CPlayAdCommand& command) const
{
    const auto elapsed = OrvaneEngine::CUnixTime::GetDateTime().Ticks() - command.StartTime.Ticks();
    return static_cast<double>(elapsed) >= MarkAsSucceededAfterSeconds * static_cast<double>(OrvaneEngine::SDateTime::TicksPerSecond);
}

void CBaseAdsManager::OnAdSucceeded(const CAdPlayResult& result)
{
    if (!_activeCommand)
    {
        return;
    }
    // Copied before the reset destroys the original. Resetting ahead of Send means IsPlaying is
    // already false when the outcome goes out; the failed and closed handlers keep the same order.
    const CPlayAdCommand command = *_activeCommand;
    _activeCommand.reset();
    _eventBus->Send(CAdSucceededSignal(command.CustomData, result.AdInfo, EAdSuccessType::Standard, command.Unit));
}

void CBaseAdsManager::OnAdFailed(const CAdPlayResult& result)
{
    if (!_activeCommand)
    {
        return;
    }
    const CPlayAdCommand command = *_activeCommand;
    _activeCommand.reset();
    // Applies to either unit: a failure reported late enough goes out as a success, with its own
    // success type so that analytics can tell it apart.
    if (ShouldBeMarkedAsSucceeded(command))
    {
        _eventBus->Send(CAdSucceededSignal(command.CustomData, result.AdInfo, EAdSuccessType::FailedButMarkedAsSuccess, command.Unit));
        return;
    }
    _eventBus->Send(CAdFailedSignal(EEditorFailReason::Error, command.CustomData, result.AdInfo, command.Unit));
}

void CBaseAdsManager::OnAdClosed(const CAdPlayResult& result)
{
    if (!_activeCommand)
    {
        return;
    }
    // After this the unit is checked before the time, so an interstitial closed after 2 seconds is
    // a Standard success, while a rewarded ad closed then is a failure with reason Closed.
    const CPlayAdCommand command = *_activeCommand;
    _activeCommand.reset();
    // An interstitial's normal end is its closing.
    if (command.Unit == EAdUnit::Interstitial)
    {
        _eventBus->Send(CAdSucceededSignal(command.CustomData, result.AdInfo, EAdSuccessType::Standard, command.Unit));
        return;
    }
    if (ShouldBeMarkedAsSucceeded(command))
    {
        _eventBus->Send(CAdSucceededSignal(command.CustomData, result.AdInfo, EAdSuccessType::ClosedButMarkedAsSuccess, command.Unit));
        return;
    }
    _eventBus->Send(CAdFailedSignal(EEditorFailReason::Closed, command.CustomData, result.AdInfo, command.Unit));
}

} // namespace Tessaro
