#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Cancellation.h"
#include "platform/core/tasks/Task.h"
#include "engine/events/EventBusSignal.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

#include <memory>

namespace OrvaneEngine
{
class ICtsProvider;
class IEventBus;
struct CMenuCloseEndSignal;
struct CMenuOpenStartSignal;
} // namespace OrvaneEngine

namespace Morvik
{

class CUser;
class CUserFakeEvents;

/// The headshot count the event menu's milestone strip is showing while it counts up.
struct CProgressbarValueChangedSignal : OrvaneEngine::IEventBusSignal
{
    explicit CProgressbarValueChangedSignal(int progress) : Progress(progress) {}
    int Progress;
};

/// Counts the headshots made since the player last looked at the headshot event's milestones up one by one while the
/// event menu opens, so that the bars fill and the milestones light up in front of the player.
class CPersonalRewardsProgressbar final : public Platform::CLifetimeOwner, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    /// Seconds a counted headshot takes.
    static constexpr float FillAmountDuration = 0.1f;

    CPersonalRewardsProgressbar(CUserFakeEvents& fakeEvents, OrvaneEngine::ICtsProvider& ctsProvider, OrvaneEngine::IEventBus& eventBus,
                                CUser& user);
    ~CPersonalRewardsProgressbar() override;

    void Initialize() override;

    bool IsRunning() const { return _isRunning; }
    /// The count last announced.
    int CurrentValue() const { return _currentValue; }
    /// Announces from, from + 1, ... to, one every FillAmountDuration of game time. The count to is remembered as seen
    /// whether the count ends or is cut short, so a closed menu does not count the same headshots again.
    Platform::CTask<> PlayAnimation(int from, int to);
    /// The count shown when the last count-up began; 0 before the first.
    int GetLastSeenProgress() const;
    /// The player's headshots in the running event.
    int GetCurrentProgress() const;

private:
    void OnMenuOpenStart(const OrvaneEngine::CMenuOpenStartSignal& signal);
    void OnMenuCloseEnd(const OrvaneEngine::CMenuCloseEndSignal& signal);
    void StoreLastSeen(int progress);

    CUserFakeEvents& _fakeEvents;
    OrvaneEngine::ICtsProvider& _ctsProvider;
    OrvaneEngine::IEventBus& _eventBus;
    CUser& _user;
    std::unique_ptr<Platform::CCancellationSource> _cts;
    bool _isRunning = false;
    int _currentValue = 0;
};

} // namespace Morvik
