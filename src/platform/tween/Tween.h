#pragma once

#include "platform/core/tasks/Scheduler.h"
#include "platform/core/text/EnumNames.h"
#include "platform/tween/Ease.h"

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

namespace Platform
{

class CLifetimeOwner;
class CTweenRunner;

/// How a tween with several loops goes round: from the start again, there and back, or on from where it ended.
enum class ELoopType
{
    Restart,
    Yoyo,
    Incremental,
};
ENUM_NAMES(ELoopType, Restart, Yoyo, Incremental)

/// Which clock moves a tween: game time (stops at time scale 0), real time (pause and result screens), or only
/// its owner's calls to Step.
enum class ETweenClock
{
    Scaled,
    Unscaled,
    Manual,
};
ENUM_NAMES(ETweenClock, Scaled, Unscaled, Manual)

namespace Detail
{

/// What a value tween moves: it reads its start when the tween starts and writes a shaped fraction afterwards.
class ITweenPlugin
{
public:
    virtual ~ITweenPlugin() = default;
    /// Reads the start value; called once, when the tween first starts.
    virtual void Begin() = 0;
    /// Writes the value at a shaped fraction (0 start, 1 end; beyond for overshooting eases). An incremental
    /// loop passes how many whole changes to add.
    virtual void Apply(float fraction, int increments) = 0;
    /// The end is read as an offset from the start.
    virtual void SetRelative() {}
};

class CTweenWaiter;
struct STweenCore;

} // namespace Detail

/// A handle to a running tween or sequence. Handles are small values: copy them freely. Once the tween has ended
/// (killed, completed, or its owner gone) every call on the handle does nothing and the queries say it is over.
/// Settings return the handle so that they chain: TweenFloat(...).SetEase(EEase::InOutSine).SetLoops(-1, ELoopType::Yoyo).
class CTween
{
public:
    CTween() = default;

    /// True while the tween lives: not killed, not ended with its owner, and not completed (a completed tween is
    /// killed at once, unless it is nested in a sequence).
    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    /// Seconds into the tween after its delay, over all loops so far.
    float Elapsed() const;
    /// One loop's length, without the delay.
    float Duration() const;
    /// Delay plus every loop; infinite for endless loops.
    float FullDuration() const;

    // Settings. Timing settings take effect only before the tween starts.
    CTween& SetEase(EEase ease);
    CTween& SetEase(EEase ease, float overshootOrAmplitude, float period = 0);
    CTween& SetEase(CEaseFunction ease);
    CTween& SetDelay(float seconds);
    /// Loops of -1 run until killed.
    CTween& SetLoops(int loops, ELoopType type = ELoopType::Restart);
    CTween& SetClock(ETweenClock clock);
    /// Runs on real time, on behind time scale 0.
    CTween& SetUnscaled(bool unscaled = true) { return SetClock(unscaled ? ETweenClock::Unscaled : ETweenClock::Scaled); }
    CTween& SetTimeScale(float scale);
    /// The end value is an offset from the start value.
    CTween& SetRelative();
    /// Any object pointer: KillTweensOf and CompleteTweensOf find the tween by it.
    CTween& SetTarget(const void* target);
    CTween& SetId(std::string_view id);
    /// Also ends the tween when this owner ends.
    CTween& LinkTo(const CLifetimeOwner& owner);

    CTween& OnUpdate(std::function<void()> callback);
    CTween& OnStepComplete(std::function<void()> callback);
    CTween& OnComplete(std::function<void()> callback);
    CTween& OnKill(std::function<void()> callback);

    // Control.
    CTween& Play();
    CTween& Pause();
    /// Back to the start (and its start value), paused; with includeDelay the delay runs again too.
    CTween& Rewind(bool includeDelay = true);
    CTween& Restart(bool includeDelay = true);
    /// Moves to a time after the delay (over all loops) without calling callbacks; plays on when asked.
    CTween& Goto(float time, bool andPlay = false);
    /// Jumps to the end and completes; an endless tween ends its current loop.
    void Complete();
    /// Ends the tween where it stands, or completes it first.
    void Kill(bool complete = false);
    /// Advances a tween on the manual clock.
    void Step(float seconds);

    /// Waits in a task until the tween completes; a kill ends the wait with cancellation, and cancelling the
    /// waiting task kills the tween.
    Detail::CTweenWaiter Wait() const;
    Detail::CTweenWaiter operator co_await() const;

    friend bool operator==(const CTween& a, const CTween& b) = default;

protected:
    friend class CTweenRunner;
    friend class CSequence;
    friend class Detail::CTweenWaiter;
    CTween(std::uint64_t runner, std::uint32_t slot, std::uint32_t generation) : _runner(runner), _slot(slot), _generation(generation) {}

    std::uint64_t _runner = 0;
    std::uint32_t _slot = 0;
    std::uint32_t _generation = 0;
};

namespace Detail
{

/// Suspends a task until its tween ends.
class CTweenWaiter final : public CSuspension
{
public:
    explicit CTweenWaiter(CTween tween) : _tween(tween) {}
    ~CTweenWaiter() override { Detach(); }

    bool await_ready();
    template <class P>
    bool await_suspend(std::coroutine_handle<P> handle)
    {
        if (!BeginSuspend(handle))
        {
            return false;
        }
        Attach();
        return true;
    }
    void await_resume() const;
    void CancelWait() override;

    /// Called by the runner when the tween ends.
    void Finish(bool completed);

protected:
    void Detach() override;

private:
    void Attach();

    CTween _tween;
    /// The tween's state while this wait is listed in it; the runner keeps that memory until it is destroyed.
    STweenCore* _core = nullptr;
    bool _killed = false;
};

} // namespace Detail

} // namespace Platform
