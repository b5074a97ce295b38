/*
 * Counts the shown headshot total up from the value last seen to the present one when the event
 * menu opens, sending a signal at each step. The last seen value is kept in the user's global
 * variables and written when a count-up ends, whether it finished or was cancelled. One
 * cancellation source serves the current run, and a new run cancels the one before.
 */
#include "game/ui/headshot/event2/PersonalRewardsProgressbar.h"

#include "engine/cancellation/CtsProvider.h"
#include "engine/events/EventBus.h"
#include "engine/menus/MenuSignals.h"
#include "data/values/EGlobalVariable.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/player/User.h"
#include "game/player/events/HeadshotManiaFakeEvent.h"
#include "game/player/events/UserFakeEvents.h"
#include "game/player/globals/UserGlobalVariables.h"

namespace Morvik
{

namespace PersonalRewardsProgressbarDetail
{

constexpr std::int32_t EventMenuId = static_cast<std::int32_t>(EMenuId::HeadshotEvent2Menu);

/// The count-up itself; whoever starts it ties it to the run's token.
Platform::CTask<> CountUp(int from, int to, OrvaneEngine::IEventBus& eventBus, std::function<void(int)> onValue,
                          std::function<void()> onEnd)
{
    // A scope guard, so the end action also runs when the task is cancelled in the middle of a
    // delay.
    Platform::CScopeGuard end([onEnd] { onEnd(); });
    // Both ends are included: from 3 to 5 sends 3, 4 and 5, each after its own delay.
    for (int value = from; value <= to; ++value)
    {
        co_await Platform::Delay(CPersonalRewardsProgressbar::FillAmountDuration);
        // The value is stored before the signal goes out, so a listener that asks for the current
        // value gets the new one.
        onValue(value);
        eventBus.Send(CProgressbarValueChangedSignal(value));
    }
}

} // namespace PersonalRewardsProgressbarDetail

CPersonalRewardsProgressbar::CPersonalRewardsProgressbar(CUserFakeEvents& fakeEvents, OrvaneEngine::ICtsProvider& ctsProvider,
                                                         OrvaneEngine::IEventBus& eventBus, CUser& user)
    : _fakeEvents(fakeEvents), _ctsProvider(ctsProvider), _eventBus(eventBus), _user(user)
{
}

CPersonalRewardsProgressbar::~CPersonalRewardsProgressbar() = default;

void CPersonalRewardsProgressbar::Initialize()
{
    _eventBus.Subscribe(this, &CPersonalRewardsProgressbar::OnMenuOpenStart);
    _eventBus.Subscribe(this, &CPersonalRewardsProgressbar::OnMenuCloseEnd);
}

Platform::CTask<> CPersonalRewardsProgressbar::PlayAnimation(int from, int to)
{
    // A count-up under way ends first, so its own end (which books what it was heading for) runs before this one.
    if (_cts)
    {
        _cts->Cancel();
    }
    _cts = _ctsProvider.GetNewLinkedCts();
    // Set after the cancel above, because the end action of the cancelled run clears this flag.
    _isRunning = true;
    auto onValue = [this](int value) { _currentValue = value; };
    // The target is captured, not the step reached: a run from 3 to 10 cancelled at 6 still stores
    // 10.
    auto onEnd = [this, to]
    {
        _isRunning = false;
        StoreLastSeen(to);
    };
    return PersonalRewardsProgressbarDetail::CountUp(from, to, _eventBus, onValue, onEnd).OwnedBy(*this).CancelledBy(_cts->Token());
}

int CPersonalRewardsProgressbar::GetLastSeenProgress() const
{
    const CGlobalVariable* seen = nullptr;
    // With no stored value, the count starts from 0.
    if (!_user.GlobalVariables().TryGetValue(ServerData::EGlobalVariable::HeadshotEvent2LastSeenProgress, seen))
    {
        return 0;
    }
    return seen->IntValue();
}

int CPersonalRewardsProgressbar::GetCurrentProgress() const
{
    return _fakeEvents.HeadshotMania().PersonalRewards().HeadshotCount();
}

void CPersonalRewardsProgressbar::OnMenuOpenStart(const OrvaneEngine::CMenuOpenStartSignal& signal)
{
    if (signal.MenuId != PersonalRewardsProgressbarDetail::EventMenuId)
    {
        return;
    }
    const int from = GetLastSeenProgress();
    const int to = GetCurrentProgress();
    if (from != to)
    {
        PlayAnimation(from, to).Forget();
        return;
    }
    // Nothing new to count, so the value is set and sent once without delay; listeners still get a
    // count for this opening.
    _currentValue = from;
    _eventBus.Send(CProgressbarValueChangedSignal(from));
}

void CPersonalRewardsProgressbar::OnMenuCloseEnd(const OrvaneEngine::CMenuCloseEndSignal& signal)
{
    // Closing the menu cuts a running count-up short, and its end action stores the full target,
    // so the next opening does not replay the rest.
    if (signal.MenuId == PersonalRewardsProgressbarDetail::EventMenuId && _isRunning && _cts)
    {
        _cts->Cancel();
    }
}

void CPersonalRewardsProgressbar::StoreLastSeen(int progress)
{
    _user.GlobalVariables().SetVariable(ServerData::EGlobalVariable::HeadshotEvent2LastSeenProgress, progress);
}

} // namespace Morvik
