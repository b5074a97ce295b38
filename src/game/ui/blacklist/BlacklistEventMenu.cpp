/*
 * Drives the header countdown and the reward buttons of a full-screen event menu. Opening,
 * connection changes and live-event changes all end in one refresh, which looks up the active
 * event afresh and picks between a running time, an offline text and closing the menu. That
 * refresh hands the countdown a text function, through which the label is built by this menu.
 * Injection has to come before the first opening, because the refresh reads the injected services.
 */
#include "game/ui/blacklist/BlacklistEventMenu.h"

#include "platform/content/Template.h"
#include "engine/events/EventBus.h"
#include "engine/formatting/OrvaneTimeSpan.h"
#include "engine/math/Math.h"
#include "engine/translation/ITranslation.h"
#include "engine/widgets/UiButton.h"
#include "data/records/liveevents/LiveEventDto.h"
#include "game/clock/ServerTime.h"
#include "game/input/InputLock.h"
#include "game/messages/account/ServerSignals.h"
#include "game/messages/economy/ProgressionSignals.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/player/User.h"
#include "game/player/events/LiveEvent.h"
#include "game/player/events/UserLiveEvents.h"
#include "game/shell/ConnectionStatusProvider.h"
#include "game/ui/blacklist/BlacklistEventMenuAnimator.h"
#include "game/ui/blacklist/BlacklistEventMenuHandler.h"
#include "game/ui/buttons/WeaponGotoArmoryButton.h"
#include "game/ui/widgets/LocalizeTimeSpanProvider.h"
#include "game/ui/widgets/MorvikCountdown.h"

#include <cstdint>

namespace Morvik
{

REGISTER_COMPONENT(CBlacklistEventMenu);

void CBlacklistEventMenu::Inject(OrvaneEngine::CEventSystem& eventSystem, OrvaneEngine::IMenuManager& menuManager,
                                 OrvaneEngine::IEventBus& eventBus, OrvaneEngine::IAudioManager& audioManager,
                                 OrvaneEngine::ICtsProvider& ctsProvider, IMarkersManager* markersManager, CPlayerTopBar* playerTopBar,
                                 CConnectionStatusProvider& connectionStatus, OrvaneEngine::ITranslation& translation,
                                 IServerTime& serverTime, CUser& user)
{
    // The menu core takes the first seven services; the rest are kept here.
    CMorvikMenuCore::Inject(eventSystem, menuManager, eventBus, audioManager, ctsProvider, markersManager, playerTopBar);
    _connectionStatus = &connectionStatus;
    _translation = &translation;
    _serverTime = &serverTime;
    _user = &user;
    // Made once and shared: the countdown's target and the label text are both given this same
    // provider, so they format a duration alike.
    _timeSpanProvider = CLocalizeTimeSpanProviderAlwaysTwoParts::CreateInstance(translation);
}

EInputLockLayer CBlacklistEventMenu::InputLockLayer() const
{
    return EInputLockLayer::FullscreenOverlay;
}

CMorvikCountdown& CBlacklistEventMenu::Countdown() const
{
    return *_countdownTimer;
}

CBlacklistEventMenuAnimator& CBlacklistEventMenu::Animator() const
{
    return *_menuAnimator;
}

OrvaneEngine::CUiButton& CBlacklistEventMenu::MainRewardDialogButton() const
{
    return *_mainRewardDialogButton;
}

CWeaponGotoArmoryButton& CBlacklistEventMenu::GotoArmouryButton() const
{
    return *_gotoArmouryButton;
}

void CBlacklistEventMenu::Initialize()
{
    CMorvikMenuCore::Initialize();
    _mainRewardDialogButton->SetAction([this] { OnMainRewardDialogButtonClicked(); });
    // Both subscriptions start at initialization, not at opening, so signals can arrive while the
    // menu is closed. The handlers check the state for that reason.
    Bus().Subscribe(this, &CBlacklistEventMenu::OnConnectionStatusChanged);
    Bus().Subscribe(this, &CBlacklistEventMenu::OnLiveEventsStateChanged);
}

void CBlacklistEventMenu::OnMenuOpenStart()
{
    CMorvikMenuCore::OnMenuOpenStart();
    // Needed at every opening, since signals that came while the menu was not open were ignored.
    RefreshHeaderTimer();
    // The rifle's button shows the tiers the event's main reward grants, not the armory.
    _gotoArmouryButton->SetAction([this] { OnMainRewardDialogButtonClicked(); });
    _menuAnimator->Play();
}

void CBlacklistEventMenu::OnMenuCloseEnd()
{
    CMorvikMenuCore::OnMenuCloseEnd();
    // The refresh at the next opening turns the countdown on again if there is still an event to
    // show.
    _countdownTimer->SetActive(false);
    _menuAnimator->FinishImmediately();
}

void CBlacklistEventMenu::OnMainRewardDialogButtonClicked()
{
    Bus().Send(COpenMenuSignal(EMenuId::BlacklistEventRewardDialogMenu, false));
}

void CBlacklistEventMenu::RefreshHeaderTimer()
{
    RefreshHeaderTimer(_connectionStatus->IsOnline());
}

void CBlacklistEventMenu::RefreshHeaderTimer(bool online)
{
    const auto event = CBlacklistEventMenuHandler::ActiveBlacklistEvent(_user->LiveEvents());
    if (!event)
    {
        // Ended, withdrawn or never there: nothing to count down to and nothing to show.
        _countdownTimer->SetActive(false);
        // In any other state the refresh only switches the countdown off, so a menu already closed
        // or on its way out is not asked to close again.
        if (State() == OrvaneEngine::EMenuState::Opening || State() == OrvaneEngine::EMenuState::Opened)
        {
            CloseThisMenu();
        }
        return;
    }
    _countdownTimer->SetTimeProvider(*_serverTime);
    // A stand-in made offline knows no real end time.
    if (online && !event->IsOfflinePlaceholder())
    {
        // Each branch sets its own text function, because the same countdown serves both: without
        // this line the offline text would stay after the connection came back.
        _countdownTimer->SetTimeTextFunc([this] { return GetTimeText(); });
        _countdownTimer->SetTargetTime(event->EndTimeInMs(), _timeSpanProvider);
        _countdownTimer->SetActive(true);
        return;
    }
    // No target time is set here, as the offline text does not depend on the seconds left.
    _countdownTimer->SetTimeTextFunc([this] { return GetNoInternetText(); });
    _countdownTimer->SetActive(true);
    _countdownTimer->ForceUpdate();
}

std::string CBlacklistEventMenu::GetTimeText() const
{
    // Rounding up counts the last fraction of a second as time left: 0.2 becomes 1 and still shows
    // a time, while 0 or less gives the finished text.
    const std::int64_t seconds = OrvaneEngine::CMath::CeilToLong(_countdownTimer->SecondsLeft());
    if (seconds <= 0)
    {
        // The last days, when what was won can still be claimed: a clock stuck at nought would look broken.
        return std::string(InlineDoneIcon) + "  " + _translation->GetText(FinishedTextTranslationKey).value_or(FinishedTextTranslationKey);
    }
    return std::string(InlineTimeIcon) + "  " + OrvaneEngine::SOrvaneTimeSpan::GetTime(seconds, *_timeSpanProvider);
}

std::string CBlacklistEventMenu::GetNoInternetText() const
{
    // A missing translation shows its key, not an empty label.
    return std::string(InlineNoConnectionIcon) + "  " +
           _translation->GetText(NoInternetTextTranslationKey).value_or(NoInternetTextTranslationKey);
}

void CBlacklistEventMenu::OnConnectionStatusChanged(const CConnectionStatusChangedSignal&)
{
    if (State() == OrvaneEngine::EMenuState::Opened)
    {
        RefreshHeaderTimer(_connectionStatus->IsOnline());
    }
}

void CBlacklistEventMenu::OnLiveEventsStateChanged(const CLiveEventsStateChangedSignal&)
{
    // An event that ends while the menu is open is caught here, and the refresh then closes the
    // menu.
    if (State() == OrvaneEngine::EMenuState::Opened)
    {
        RefreshHeaderTimer();
    }
}

} // namespace Morvik
