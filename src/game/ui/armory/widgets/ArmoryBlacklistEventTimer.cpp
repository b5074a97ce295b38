/*
 * Shows or hides a countdown for the active live event and picks what it says: the time left while
 * online, a no-connection text while offline. Enabling the component subscribes to connection
 * changes and refreshes at once, each later signal refreshes again, and disabling undoes both.
 * Injection and enabling may come in either order.
 */
#include "game/ui/armory/widgets/ArmoryBlacklistEventTimer.h"

#include "platform/content/Template.h"
#include "engine/formatting/OrvaneTimeSpan.h"
#include "engine/math/Math.h"
#include "engine/translation/ITranslation.h"
#include "game/clock/ServerTime.h"
#include "game/messages/account/ServerSignals.h"
#include "game/player/User.h"
#include "game/player/events/UserLiveEvents.h"
#include "game/shell/ConnectionStatusProvider.h"
#include "game/ui/widgets/LocalizeTimeSpanProvider.h"

namespace Morvik
{

REGISTER_COMPONENT(CArmoryBlacklistEventTimer);

void CArmoryBlacklistEventTimer::Inject(CConnectionStatusProvider& connectionStatusProvider, OrvaneEngine::ITranslation& translation,
                                        IServerTime& serverTime, OrvaneEngine::IEventBus& eventBus, CUser& user)
{
    _connectionStatusProvider = &connectionStatusProvider;
    _translation = &translation;
    _serverTime = &serverTime;
    _eventBus = &eventBus;
    _user = &user;
    _timeFormatProvider = CLocalizeTimeSpanProviderAlwaysTwoParts::CreateInstance(translation);
    // If the component was enabled before its services came, that OnEnable returned early, so it
    // is run again here. This must stay after the assignments, because Refresh uses them all.
    if (IsActiveAndEnabled())
    {
        OnEnable();
    }
}

void CArmoryBlacklistEventTimer::OnEnable()
{
    // A missing user means Inject has not run yet; an existing subscription means a second call,
    // which would otherwise subscribe twice.
    if (!_user || _connectionStatusChangedSubscription)
    {
        return;
    }
    _connectionStatusChangedSubscription = _eventBus->Subscribe(this, &CArmoryBlacklistEventTimer::OnConnectionStatusChanged);
    Refresh();
}

void CArmoryBlacklistEventTimer::OnDisable()
{
    if (_connectionStatusChangedSubscription)
    {
        _eventBus->Unsubscribe(*_connectionStatusChangedSubscription);
        // Clearing the id lets the next OnEnable subscribe and refresh again.
        _connectionStatusChangedSubscription.reset();
    }
    if (_countdown)
    {
        _countdown->SetActive(false);
    }
}

void CArmoryBlacklistEventTimer::OnConnectionStatusChanged(const CConnectionStatusChangedSignal&)
{
    Refresh();
}

std::string CArmoryBlacklistEventTimer::TimeText() const
{
    // Rounds up, so 59.2 seconds count as 60 and 0.3 as 1; zero appears only once no time is left.
    const std::int64_t seconds = OrvaneEngine::CMath::CeilToLong(_countdown->SecondsLeft());
    return std::string(InlineTimeIcon) + "  " + OrvaneEngine::SOrvaneTimeSpan::GetTime(seconds, *_timeFormatProvider);
}

std::string CArmoryBlacklistEventTimer::NoInternetText() const
{
    // Without a translation the key itself is shown.
    return std::string(InlineNoConnectionIcon) + "  " +
           _translation->GetText(NoInternetTextTranslationKey).value_or(NoInternetTextTranslationKey);
}

// Chooses among three states: hidden without a real event, ticking online, fixed text offline.
// Each visible branch installs its own text function, so a change of connection swaps the wording.
void CArmoryBlacklistEventTimer::Refresh()
{
    const auto& event = _user->LiveEvents().ActiveEvent();
    if (!event || event->IsOfflinePlaceholder())
    {
        _countdown->SetActive(false);
        return;
    }
    _countdown->SetTimeProvider(*_serverTime);
    if (_connectionStatusProvider->IsOnline())
    {
        _countdown->SetTimeTextFunc([this] { return TimeText(); });
        _countdown->SetTargetTime(event->EndTimeInMs(), _timeFormatProvider);
        _countdown->SetActive(true);
    }
    else
    {
        _countdown->SetTimeTextFunc([this] { return NoInternetText(); });
        _countdown->SetActive(true);
        // This branch sets no target time, so the countdown is told to redraw with the new text
        // function.
        _countdown->ForceUpdate();
    }
}

} // namespace Morvik
