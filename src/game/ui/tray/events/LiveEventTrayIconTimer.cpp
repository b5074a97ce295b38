/*
 * Supplies the text and the target time of a countdown widget. Construct hands the widget its
 * formatter, its clock and a callback to Text, so the label is worked out when the widget asks for
 * it and is not stored here. Signals then start and stop the counting, move the target when an
 * event becomes active, and force an update when the connection changes.
 */
#include "game/ui/tray/events/LiveEventTrayIconTimer.h"

#include "platform/content/Template.h"
#include "engine/events/EventBus.h"
#include "engine/formatting/OrvaneTimeSpan.h"
#include "engine/translation/ITranslation.h"
#include "game/clock/ServerTime.h"
#include "game/messages/account/ServerSignals.h"
#include "game/messages/economy/ProgressionSignals.h"
#include "game/messages/modes/GameModeData.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/messages/ui/UiSignals.h"
#include "game/player/events/LiveEvent.h"
#include "game/shell/ConnectionStatusProvider.h"
#include "game/ui/mainmenu/MainMenuHudTabId.h"
#include "game/ui/widgets/LocalizeTimeSpanProvider.h"
#include "game/ui/widgets/MorvikCountdown.h"

namespace Morvik
{

namespace LiveEventTrayIconTimerDetail
{
/// The icon and its text stand a blank apart, as on the headshot event's plate: with two, "No connection" overflows the
/// plate at the least text size the game draws.
constexpr const char* IconGap = " ";
} // namespace LiveEventTrayIconTimerDetail

REGISTER_COMPONENT(CLiveEventTrayIconTimer);

void CLiveEventTrayIconTimer::Inject(CConnectionStatusProvider& connectionStatusProvider, OrvaneEngine::ITranslation& translation,
                                     IServerTime& serverTime, OrvaneEngine::IEventBus& eventBus)
{
    _connectionStatusProvider = &connectionStatusProvider;
    _translation = &translation;
    _serverTime = &serverTime;
    _eventBus = &eventBus;
}

void CLiveEventTrayIconTimer::Construct()
{
    // Ready before anyone initializes: the icon sets the target of a look's own timer as soon as it has made the look.
    _countdown->SetActive(false);
    // Kept in a member because Text formats with it too; it must be set before the countdown first
    // calls back.
    _timeFormatProvider = CLocalizeTimeSpanProviderAlwaysTwoParts::CreateInstance(*_translation);
    _countdown->SetTimeFormatProvider(_timeFormatProvider);
    _countdown->SetTimeProvider(*_serverTime);
    _countdown->SetTimeTextFunc([this] { return Text(); });
}

void CLiveEventTrayIconTimer::Initialize()
{
    // This signal and the next write the same switch, so the later one decides. Any tab but the
    // map stops the counting, as does a game mode that is missing or not the main menu.
    _eventBus->Subscribe<CMainMenuHudTabSwitchedSignal>(*this, [this](const CMainMenuHudTabSwitchedSignal& signal)
                                                        { SetCountdownActive(signal.OpenedTab == EMainMenuHudTabId::Map); });
    _eventBus->Subscribe<CGameModeActivatedSignal>(
        *this, [this](const CGameModeActivatedSignal& signal)
        { SetCountdownActive(signal.GameMode && signal.GameMode->Id() == EGameMode::MainMenu); });
    _eventBus->Subscribe<CLiveEventsStateChangedSignal>(*this,
                                                        [this](const CLiveEventsStateChangedSignal& signal)
                                                        {
                                                            // An event's end leaves the target where it was, so
                                                            // once that time has passed the label shows the
                                                            // finished text.
                                                            if (signal.IsActive && signal.LiveEvent)
                                                            {
                                                                SetActiveEventEndTime(signal.LiveEvent->EndTimeInMs());
                                                            }
                                                        });
    // Going on or off line changes the text but not the target, so the countdown is told to update
    // at once.
    _eventBus->Subscribe<CConnectionStatusChangedSignal>(*this,
                                                         [this](const CConnectionStatusChangedSignal&) { _countdown->ForceUpdate(); });
}

// The countdown holds a single target: an end time set here and a start time set below replace
// each other, and the last call counts.
void CLiveEventTrayIconTimer::SetActiveEventEndTime(std::int64_t endTimeInMs)
{
    SetTarget(endTimeInMs);
}

void CLiveEventTrayIconTimer::SetUpcomingEventStartTime(std::int64_t startTimeInMs)
{
    SetTarget(startTimeInMs);
}

void CLiveEventTrayIconTimer::SetTarget(std::int64_t timeInMs)
{
    _countdown->SetTargetTime(timeInMs);
}

// The update comes after activation because the text may have gone stale while the countdown stood
// still.
void CLiveEventTrayIconTimer::SetCountdownActive(bool active)
{
    _isCountdownActive = active;
    _countdown->SetActive(active);
    if (active)
    {
        _countdown->ForceUpdate();
    }
}

std::int64_t CLiveEventTrayIconTimer::TargetTimeInMs() const
{
    return _countdown->TargetTimeInMs();
}

// A key without a translation is shown as the key itself, so the label is not left without words.
std::string CLiveEventTrayIconTimer::Localized(const char* key) const
{
    return _translation->GetText(key).value_or(key);
}

// The order of the checks sets what wins: offline hides both the time left and the finished text,
// even when the target has passed.
std::string CLiveEventTrayIconTimer::Text() const
{
    using namespace LiveEventTrayIconTimerDetail;
    if (!_connectionStatusProvider->IsOnline())
    {
        return std::string(InlineNoConnectionIcon) + IconGap + Localized(NoInternetTextTranslationKey);
    }
    // In whole milliseconds, rounded up: a float of two weeks' milliseconds would be off by a good part of a second.
    const std::int64_t leftInMs = _countdown->TargetTimeInMs() - _serverTime->GetTimestampOrDeviceTimeInMs();
    // With 1 ms left this gives 1, with 1000 ms 1 and with 1001 ms 2, so the finished text waits
    // until nothing is left. A target already passed gives 0 and not a negative time.
    const std::int64_t seconds = leftInMs > 0 ? (leftInMs + 999) / 1000 : 0;
    if (seconds <= 0)
    {
        return std::string(InlineDoneIcon) + IconGap + Localized(FinishedTextTranslationKey);
    }
    return std::string(InlineTimeIcon) + IconGap + OrvaneEngine::SOrvaneTimeSpan::GetTime(seconds, *_timeFormatProvider);
}

} // namespace Morvik
