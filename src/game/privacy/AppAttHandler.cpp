/*
 * Decides when the tracking prompt is due and runs it as one sequence: optional explanatory
 * dialog, platform prompt, ad start. Initialize settles the question at once where there is
 * nothing to ask, and otherwise bus signals and the remote configuration lead to _tryShow being
 * set. AwaitShowAtt consumes that flag and holds its caller until _isShowing drops. Initialize
 * must run first, since the waits depend on flags that its subscriptions set.
 */
#include "game/privacy/AppAttHandler.h"

#include "engine/events/EventBus.h"
#include "data/values/ETutorialType.h"
#include "services/ads/IAdsManager.h"
#include "game/ads/MorvikAppLovinConfig.h"
#include "game/config/remote/RemoteConfig.h"
#include "game/messages/account/UserRequests.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/messages/modes/SceneConfig.h"
#include "game/messages/ui/DialogSignals.h"
#include "game/privacy/AttHandler.h"

namespace Morvik
{

namespace
{

/// Waits a frame at a time until the condition holds; a cancelled token ends the wait with its exception.
Platform::CTask<> WaitUntil(std::function<bool()> condition, Platform::CCancellationToken token)
{
    // The token is part of the polled condition, so a cancellation ends the wait even when the
    // condition never comes true.
    co_await Platform::Until([&condition, token] { return condition() || token.IsCancellationRequested(); });
    token.ThrowIfCancellationRequested();
}

} // namespace

void CAppAttHandler::Initialize()
{
    // Without a prompt, or with an answer already given, the question counts as settled from the
    // beginning.
    _wasShown = !_attHandler.HasTrackingPrompt() || _attHandler.Status() != AuthorizationTrackingStatus::NotDetermined;
    _eventBus.Subscribe(this, &CAppAttHandler::OnRemoteConfigFetched);
    _eventBus.Subscribe(this, &CAppAttHandler::OnBaseSceneLoaded);
}

void CAppAttHandler::OnRemoteConfigFetched(const CRemoteConfigFetchedSignal&)
{
    _remoteConfigFetched = true;
    // One fetch is enough: the flag is never lowered again.
    _eventBus.Unsubscribe(this, &CAppAttHandler::OnRemoteConfigFetched);
}

void CAppAttHandler::OnBaseSceneLoaded(const CSceneLoadedSignal& signal)
{
    if (signal.Id != ESceneId::Base)
    {
        return;
    }
    _baseSceneLoaded = true;
    _eventBus.Unsubscribe(this, &CAppAttHandler::OnBaseSceneLoaded);
}

Platform::CTask<> CAppAttHandler::TryShowAfterStart(Platform::CCancellationToken token)
{
    if (_wasShown)
    {
        co_await InitializeAds(token);
        co_return;
    }
    // The variant is read only after the fetch, so the decision does not rest on a value from
    // before it.
    co_await WaitUntil([this] { return _remoteConfigFetched; }, token);
    // Variants 1 and 2 set nothing here and are left to the main-menu load.
    if (_remoteConfig.GetValue(ERemoteConfigKey::AttShowVariant).IntValue == 0)
    {
        _placement = StartOfGame;
        _tryShow = true;
    }
}

void CAppAttHandler::TryShowAfterMainMenuLoad(Platform::CCancellationToken)
{
    if (_wasShown)
    {
        return;
    }
    const auto isCompleted = [this](ServerData::ETutorialType type)
    {
        const auto response =
            _eventBus.ProcessTask<CGetTutorialCompletedRequest, CGetTutorialCompletedResponse>(CGetTutorialCompletedRequest(type));
        // No response counts as not completed, so the prompt is not made due on missing
        // information.
        return response && response->IsCompleted;
    };
    switch (_remoteConfig.GetValue(ERemoteConfigKey::AttShowVariant).IntValue)
    {
    case 2:
        _tryShow = isCompleted(ServerData::ETutorialType::MainMenuPlayMission);
        _placement = AfterFirstMission;
        break;
    case 1:
        _tryShow = isCompleted(ServerData::ETutorialType::TutorialMission);
        _placement = AfterTutorial;
        break;
    // Variant 0 lands here and keeps whatever TryShowAfterStart decided.
    default:
        break;
    }
}

Platform::CTask<> CAppAttHandler::AwaitShowAtt(Platform::CCancellationToken token)
{
    if (!_tryShow)
    {
        co_return;
    }
    // Started without awaiting, so the loading signal can go out while the prompt is up. It must
    // come before WaitToClose, which completes at once while _isShowing is false.
    ShowAtt(token).Forget();
    _eventBus.Send(CLoadingProgressSignal(1, ELoadingStep::PendingConfirmation, WaitToClose()));
    co_await WaitToClose();
}

Platform::CTask<> CAppAttHandler::WaitToClose()
{
    co_await Platform::Until([this] { return !_isShowing; });
}

Platform::CTask<> CAppAttHandler::ShowAtt(Platform::CCancellationToken token)
{
    _isShowing = true;
    // A sequence that fails or is cancelled leaves the prompt due, but never the mode's load waiting for it.
    Platform::CScopeGuard released([this] { _isShowing = false; });
    if (_remoteConfig.GetValue(ERemoteConfigKey::AttShowPrePrompt).BoolValue)
    {
        co_await ShowAttPrePrompt(token);
    }
    co_await _attHandler.TryShowRequest(_placement);
    co_await InitializeAds(token);
    _placement.clear();
    // Set whatever the player answered, and only after the ads step has ended without an
    // exception.
    _wasShown = true;
    _tryShow = false;
}

Platform::CTask<> CAppAttHandler::ShowAttPrePrompt(Platform::CCancellationToken token)
{
    co_await WaitUntil([this] { return _baseSceneLoaded; }, token);
    // Shared with the subscribed handler, so the flag stays valid for as long as either side holds
    // it.
    auto closed = std::make_shared<bool>(false);
    // Subscribed before the dialog is requested, so an immediate close is not missed.
    const auto subscription =
        _eventBus.Subscribe<CAttPrePromptClosedSignal>([closed](const CAttPrePromptClosedSignal&) { *closed = true; });
    Platform::CScopeGuard unsubscribed([this, subscription] { _eventBus.Unsubscribe(subscription); });
    _eventBus.Send(CAttPrePromptDialogSignal{});
    co_await WaitUntil([closed] { return *closed; }, token);
}

Platform::CTask<> CAppAttHandler::InitializeAds(Platform::CCancellationToken token)
{
    co_await _adsManager.InitializeProviderAsync(std::make_shared<CMorvikAppLovinConfig>(), token);
}

} // namespace Morvik
