/*
 * Turns the headshot event's state into what the icon displays: nothing, a ready text, the
 * headshot count with a countdown, or a plain text. Signals and the event model feed SetState,
 * which stores the state, picks the layout and refreshes the badge. A fixed text is held as a
 * function in _getStaticTimerText, so a language change can write it again. New kills raise a flag
 * and refresh the badge; the count rolls up later, once a game mode has loaded and no advert is
 * playing. Inject must run before Initialize, which uses the services at once.
 */
#include "game/ui/tray/events/HeadshotEventTrayIcon.h"

#include "platform/content/Template.h"
#include "platform/core/Log.h"
#include "platform/scene/Object.h"
#include "engine/cancellation/CtsProvider.h"
#include "engine/events/EventBus.h"
#include "engine/menus/MenuSignals.h"
#include "engine/translation/ITranslation.h"
#include "data/values/ETutorialType.h"
#include "services/cloud/RemoteConfigValue.h"
#include "game/clock/LocalTime.h"
#include "game/config/remote/RemoteConfig.h"
#include "game/config/remote/RemoteConfigKeys.h"
#include "game/messages/account/ServerSignals.h"
#include "game/messages/account/UserRequests.h"
#include "game/messages/economy/ProgressionSignals.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/messages/tutorial/TutorialSignals.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/player/events/HeadshotManiaFakeEvent.h"
#include "game/player/events/UserFakeEvents.h"
#include "game/shell/ConnectionStatusProvider.h"
#include "game/ui/hud/TweenExtensions.h"
#include "game/ui/mainmenu/MainMenuHud.h"
#include "game/ui/widgets/LocalizeTimeSpanProvider.h"
#include "game/ui/widgets/ValueFormatter.h"

namespace Morvik
{

std::int64_t CHeadshotEventTrayIcon::CDeviceClock::GetTimestampInMs() const
{
    return _localTime.GetCurrent();
}

void CHeadshotEventTrayIcon::Inject(CConnectionStatusProvider& connectionProvider, CUserFakeEvents& fakeEvents,
                                    OrvaneEngine::ITranslation& translation, OrvaneEngine::ICtsProvider& ctsProvider, ILocalTime& localTime,
                                    IRemoteConfig& remoteConfig, OrvaneEngine::IEventBus& eventBus)
{
    _connectionProvider = &connectionProvider;
    _fakeEvents = &fakeEvents;
    _translation = &translation;
    _ctsProvider = &ctsProvider;
    _localTime = &localTime;
    _remoteConfig = &remoteConfig;
    _eventBus = &eventBus;
}

void CHeadshotEventTrayIcon::Initialize()
{
    // The formatter and the clock come first because SetStateFromEvent may reach
    // RefreshTimeCounter, which hands both to the countdown. The badge is made last, so this first
    // SetState refreshes none: RefreshMarker skips a null marker.
    _timeFormatProvider = CLocalizeTimeSpanProviderAlwaysTwoParts::CreateInstance(*_translation);
    _deviceClock = std::make_unique<CDeviceClock>(*_localTime);
    SetStateFromEvent();

    _eventBus->Subscribe<CHeadshotEventPlayerKillsChangedSignal>(*this, [this](const CHeadshotEventPlayerKillsChangedSignal& signal)
                                                                 { OnKillsChanged(signal.CurrentKills); });
    _eventBus->Subscribe<CConnectionStatusChangedSignal>(*this,
                                                         [this](const CConnectionStatusChangedSignal&)
                                                         {
                                                             // Before the event's tutorial the icon only says it is ready,
                                                             // online or not.
                                                             if (!_isReadyStatus)
                                                             {
                                                                 RefreshTimeCounter();
                                                             }
                                                         });
    // The completion of any tutorial re-reads the event, since an active event goes from the ready
    // text to the counter once its own tutorial is done.
    _eventBus->Subscribe<CTutorialCompletedSignal>(*this, [this](const CTutorialCompletedSignal&) { SetStateFromEvent(); });
    _eventBus->Subscribe<CFakeEventRefreshSignal>(*this, [this](const CFakeEventRefreshSignal& signal) { SetState(signal.ActiveState); });
    _eventBus->Subscribe<CGameModeLoadedSignal>(*this,
                                                [this](const CGameModeLoadedSignal&)
                                                {
                                                    TryPlayCountAnimation();
                                                    RefreshMarker();
                                                });
    _eventBus->Subscribe<OrvaneEngine::CMenuCloseStartSignal>(*this,
                                                              [this](const OrvaneEngine::CMenuCloseStartSignal& signal)
                                                              {
                                                                  if (signal.MenuId ==
                                                                      static_cast<std::int32_t>(EMenuId::HeadshotEvent2Menu))
                                                                  {
                                                                      RefreshMarker();
                                                                  }
                                                              });
    SubscribeToAdverts(*_eventBus);

    _translation->OnLanguageChanged().Subscribe(*this,
                                                [this](const OrvaneEngine::ITranslation&)
                                                {
                                                    // Null once the countdown has taken over, so a
                                                    // language change then writes no fixed text.
                                                    if (_getStaticTimerText)
                                                    {
                                                        WriteStaticText();
                                                    }
                                                });
    _headshotEventButton->SetAction([this] { OnClick(); });

    if (auto* hud = Object().GetComponentInParent<CMainMenuHud>())
    {
        _marker = &hud->CreateMarker([this] { return ClaimableRewardsCount(); }, EMenuMarkerType::Important, *_markersHolder,
                                     EMenuMarkerInfoType::Auto);
    }
    else
    {
        Platform::LogWarning("HeadshotEventTrayIcon: no main menu HUD above the icon, so it shows no badge");
    }
}

bool CHeadshotEventTrayIcon::IsShown() const
{
    return _holder->Alpha() > 0;
}

int CHeadshotEventTrayIcon::ClaimableRewardsCount() const
{
    // Both conditions are needed: five claimable rewards still count as 0 while the event waits
    // for results, or while the remote flag is off.
    if (_currentState != EHeadshotManiaEventState::Active ||
        !_remoteConfig->GetValue(ERemoteConfigKey::HeadshotManiaEvent2Variant).BoolValue)
    {
        return 0;
    }
    return _fakeEvents->HeadshotMania().PersonalRewards().GetCountPersonalRewardsForClaim();
}

void CHeadshotEventTrayIcon::SetStateFromEvent()
{
    SetState(_fakeEvents->HeadshotMania().GetEventState());
}

bool CHeadshotEventTrayIcon::IsTutorialCompleted() const
{
    const auto response = _eventBus->ProcessTask<CGetTutorialCompletedRequest, CGetTutorialCompletedResponse>(
        CGetTutorialCompletedRequest(ServerData::ETutorialType::HeadshotEvent));
    // No answer to the request counts as not completed, so an active event then shows the ready
    // text.
    return response && response->IsCompleted;
}

void CHeadshotEventTrayIcon::SetState(EHeadshotManiaEventState state)
{
    // Stored before the switch because RefreshTimeCounter, called from inside it, decides by
    // _currentState. The ready flag is dropped here and raised again by ShowReadyStatus alone, so
    // leaving that look lets connection changes refresh the timer again.
    _currentState = state;
    _isReadyStatus = false;
    switch (state)
    {
    case EHeadshotManiaEventState::NotInitialized:
        ShowIcon(false);
        break;
    case EHeadshotManiaEventState::Active:
        if (IsTutorialCompleted())
        {
            ShowCounter();
            WriteHeadshotCount();
        }
        else
        {
            ShowReadyStatus();
        }
        break;
    case EHeadshotManiaEventState::InQueue:
        ShowText();
        break;
    case EHeadshotManiaEventState::PendingResults:
        // RefreshTimeCounter just hides the timer in this state; OnEventEnd then writes the
        // finished or no-connection text.
        ShowText();
        OnEventEnd();
        break;
    }
    RefreshMarker();
}

void CHeadshotEventTrayIcon::ShowIcon(bool shown)
{
    CCanvasGroupExtensions::SetEnableCanvasGroup(*_holder, shown);
    _headshotEventButton->SetInteractable(shown);
    if (_layoutElement)
    {
        _layoutElement->SetIgnoreLayout(!shown);
    }
}

void CHeadshotEventTrayIcon::ShowReadyStatus()
{
    _isReadyStatus = true;
    ShowIcon(true);
    _trayIconText->SetActive(true);
    _headshotCounter->SetActive(false);
    _eventTimer->SetActive(false);
    // Kept as a function rather than a string so that WriteStaticText translates anew after a
    // language change.
    _getStaticTimerText = [this] { return std::optional<std::string>(Localized(ReadyTextTranslationKey)); };
    WriteStaticText();
}

void CHeadshotEventTrayIcon::ShowCounter()
{
    ShowIcon(true);
    _headshotCounter->SetActive(true);
    _trayIconText->SetActive(false);
    RefreshTimeCounter();
}

void CHeadshotEventTrayIcon::ShowText()
{
    ShowIcon(true);
    _headshotCounter->SetActive(false);
    _trayIconText->SetActive(true);
    RefreshTimeCounter();
}

int CHeadshotEventTrayIcon::PlayerHeadshotCount() const
{
    const auto& player = _fakeEvents->HeadshotMania().Leaderboard().PlayerPosition();
    return player ? player->HeadshotCount() : 0;
}

void CHeadshotEventTrayIcon::WriteHeadshotCount()
{
    _lastSeenCountHeadshots = PlayerHeadshotCount();
    _headshotCounterText->SetValue(CValueFormatter::GetValueShort(_lastSeenCountHeadshots));
}

// Chooses between a running countdown and a fixed text, from the state and the connection. It is
// called when a layout is shown and again on a connection change, so it has to cope with repeated
// calls in the same state.
void CHeadshotEventTrayIcon::RefreshTimeCounter()
{
    if (_currentState == EHeadshotManiaEventState::PendingResults)
    {
        _eventTimer->SetActive(false);
        return;
    }
    if (_currentState == EHeadshotManiaEventState::NotInitialized)
    {
        return;
    }
    if (_connectionProvider->IsOnline())
    {
        // Dropped so that a language change cannot write an old fixed text, such as the
        // no-connection one, over the countdown.
        _getStaticTimerText = nullptr;
        _eventTimer->SetTimeTextFunc(nullptr);
        _eventTimer->SetTimeProvider(*_deviceClock);
        _eventTimer->SetActive(true);
        // The model gives seconds and the countdown works in milliseconds, as its clock does: a
        // start at 90 becomes a target of 90000.
        _eventTimer->SetTargetTime(_fakeEvents->HeadshotMania().NextStateStartTime().InSeconds * 1000, _timeFormatProvider);
        if (!_isEndCallbackPending)
        {
            // One end callback at a time: a reconnect refreshes the counter without adding another.
            _isEndCallbackPending = true;
            _eventTimer->AddTimeCallback(
                [this]
                {
                    // Cleared first, so that a later RefreshTimeCounter with a countdown can
                    // register a callback for the stage after this one.
                    _isEndCallbackPending = false;
                    OnEventEnd();
                },
                0, true);
        }
    }
    else
    {
        // Going offline hides the timer but leaves the pending flag as it is, so coming back
        // online adds no second callback.
        _eventTimer->SetActive(false);
        _getStaticTimerText = [this] { return std::optional<std::string>(NoInternetText()); };
        WriteStaticText();
    }
}

// Reached from the countdown's callback and from SetState when results are pending. It changes the
// texts but not _currentState; a new state comes through SetState.
void CHeadshotEventTrayIcon::OnEventEnd()
{
    _eventTimer->SetActive(false);
    if (_connectionProvider->IsOnline())
    {
        _getStaticTimerText = [this] { return std::optional<std::string>(Localized(FinishedTextTranslationKey)); };
    }
    else
    {
        _getStaticTimerText = [this] { return std::optional<std::string>(NoInternetText()); };
    }
    WriteStaticText();
}

std::string CHeadshotEventTrayIcon::Localized(const char* key) const
{
    return _translation->GetText(key).value_or(key);
}

std::string CHeadshotEventTrayIcon::NoInternetText() const
{
    return std::string(InlineNoConnectionIcon) + " " + Localized(NoInternetTextTranslationKey);
}

void CHeadshotEventTrayIcon::WriteStaticText()
{
    if (!_getStaticTimerText)
    {
        return;
    }
    if (const auto text = _getStaticTimerText())
    {
        _eventTimerText->SetValue(*text);
    }
}

void CHeadshotEventTrayIcon::RefreshMarker()
{
    if (_marker)
    {
        _marker->Refresh();
    }
}

void CHeadshotEventTrayIcon::OnKillsChanged(int currentKills)
{
    // With 10 last seen, a signal of 10 changes nothing, while 13 raises the flag; the roll itself
    // waits for TryPlayCountAnimation.
    if (currentKills == _lastSeenCountHeadshots)
    {
        return;
    }
    _isCountChanged = true;
    RefreshMarker();
}

void CHeadshotEventTrayIcon::OnAdOver()
{
    TryPlayCountAnimation();
}

void CHeadshotEventTrayIcon::TryPlayCountAnimation()
{
    // During an advert the flag stays raised, so OnAdOver can try again and the roll is not lost.
    if (IsAdPlaying() || !_isCountChanged)
    {
        return;
    }
    _isCountChanged = false;
    // The flag is already spent here: outside the active state the roll is dropped, not put off,
    // and SetState writes the count itself when the event shows its counter.
    if (_currentState != EHeadshotManiaEventState::Active)
    {
        return;
    }
    // The old count must be read before it is overwritten: with 10 last seen and 13 now, the roll
    // goes from 10 to 13 and 13 becomes the last seen count, so the next roll starts there even if
    // this one is still running.
    const int from = _lastSeenCountHeadshots;
    const int to = PlayerHeadshotCount();
    _lastSeenCountHeadshots = to;
    if (_collectKillsParticle)
    {
        _collectKillsParticle->Play();
    }
    PlayCountAnimation(from, to).Forget();
}

Platform::CTask<> CHeadshotEventTrayIcon::PlayCountAnimation(int from, int to)
{
    // The provider's token lets the roll be cancelled. The step callback writes the number whether
    // or not the spark and the skull are set.
    co_await CTweenExtensions::TweenValue(
        this, from, to, _valueDuration,
        [this](int value)
        {
            if (_particlesManager)
            {
                _particlesManager->TryShowParticle();
            }
            _headshotCounterText->SetValue(CValueFormatter::GetValueShort(value));
            if (_skullJumper)
            {
                _skullJumper->Jump();
            }
        },
        CountDelay, _ctsProvider->Token());
}

void CHeadshotEventTrayIcon::OnClick()
{
    // A running event and one awaiting results share a menu; a queued one has its own, and without
    // an event a tap does nothing.
    switch (_currentState)
    {
    case EHeadshotManiaEventState::Active:
    case EHeadshotManiaEventState::PendingResults:
        // The menu manager serves the second layout's menu for this one while that layout is on.
        _eventBus->Send(COpenMenuSignal(EMenuId::HeadshotEventMenu, false));
        break;
    case EHeadshotManiaEventState::InQueue:
        _eventBus->Send(COpenMenuSignal(EMenuId::HeadshotQueueMenu, false));
        break;
    case EHeadshotManiaEventState::NotInitialized:
        break;
    }
}

REGISTER_COMPONENT(CHeadshotEventTrayIcon);

} // namespace Morvik
