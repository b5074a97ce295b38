/*
 * Implements tween handles and the awaiting of tweens. A handle holds only a runner, a slot and a
 * generation, and each call looks the live state up again, so a handle may outlast its tween:
 * setters and controls then do nothing, and queries fall back to a default or to the runner's
 * record of how the tween ended. Simple settings are written straight into the state, while
 * playback goes through the runner. A waiter adds itself to the tween's list of waiters and is
 * resumed by the tween's end or by cancellation of the waiting task.
 */
#include "platform/tween/Tween.h"

#include "platform/tween/TweenCore.h"
#include "platform/tween/TweenRunner.h"

#include <algorithm>

namespace Platform
{

namespace
{

/// The runner and the live state of a handle, or nulls once the tween has ended.
struct SResolvedTween
{
    CTweenRunner* Runner = nullptr;
    Detail::STweenCore* Core = nullptr;
    explicit operator bool() const { return Core != nullptr; }
};

// Runner stays set when only the tween is gone, so callers can still ask it how the tween ended.
SResolvedTween ResolveTween(std::uint64_t runner, std::uint32_t slot, std::uint32_t generation)
{
    SResolvedTween resolved;
    resolved.Runner = CTweenRunner::FindRunner(runner);
    if (resolved.Runner)
    {
        resolved.Core = resolved.Runner->Find(slot, generation);
    }
    return resolved;
}

} // namespace

// Declares a local, so it also fits in an if with an initializer, which limits the resolved
// pointers to that one statement.
#define MORVIK_RESOLVE_TWEEN(name) SResolvedTween name = ResolveTween(_runner, _slot, _generation)

bool CTween::IsActive() const
{
    MORVIK_RESOLVE_TWEEN(tween);
    return static_cast<bool>(tween);
}

bool CTween::IsPlaying() const
{
    MORVIK_RESOLVE_TWEEN(tween);
    // Playing may still be set on a tween that has reached its end, so Complete is checked too.
    return tween && tween.Core->Playing && !tween.Core->Complete;
}

bool CTween::IsComplete() const
{
    MORVIK_RESOLVE_TWEEN(tween);
    if (tween)
    {
        return tween.Core->Complete;
    }
    // No record of the end counts as not completed here, whereas an await on the same handle
    // simply goes on.
    auto completed = tween.Runner ? tween.Runner->EndedCompleted(_slot, _generation) : std::nullopt;
    return completed.value_or(false);
}

float CTween::Elapsed() const
{
    MORVIK_RESOLVE_TWEEN(tween);
    if (!tween)
    {
        return 0;
    }
    const auto& core = *tween.Core;
    // Position includes the delay, so the result stays 0 until the delay is over. With Delay 1,
    // Position 1.5, LoopOffset 2 and Duration 3 it is 0.5 + 6 = 6.5.
    return std::max(0.0f, core.Position - core.Delay) + static_cast<float>(core.LoopOffset) * core.Duration;
}

float CTween::Duration() const
{
    MORVIK_RESOLVE_TWEEN(tween);
    return tween ? tween.Core->Duration : 0;
}

float CTween::FullDuration() const
{
    MORVIK_RESOLVE_TWEEN(tween);
    return tween ? tween.Core->FullDuration() : 0;
}

CTween& CTween::SetEase(EEase ease)
{
    if (MORVIK_RESOLVE_TWEEN(tween); tween)
    {
        tween.Core->Ease = ease;
        // Shape and custom curve are reset, so nothing of an earlier SetEase call remains.
        tween.Core->Shape = {};
        tween.Core->CustomEase = nullptr;
    }
    return *this;
}

CTween& CTween::SetEase(EEase ease, float overshootOrAmplitude, float period)
{
    if (MORVIK_RESOLVE_TWEEN(tween); tween)
    {
        tween.Core->Ease = ease;
        // The one number goes to both fields, because back curves read Overshoot and elastic
        // curves read Amplitude; the chosen ease decides which counts.
        tween.Core->Shape.Overshoot = overshootOrAmplitude;
        tween.Core->Shape.Amplitude = overshootOrAmplitude;
        tween.Core->Shape.Period = period;
        tween.Core->CustomEase = nullptr;
    }
    return *this;
}

CTween& CTween::SetEase(CEaseFunction ease)
{
    if (MORVIK_RESOLVE_TWEEN(tween); tween)
    {
        tween.Core->CustomEase = std::move(ease);
    }
    return *this;
}

CTween& CTween::SetDelay(float seconds)
{
    // The delay is fixed once the tween has started. Negative and NaN values become 0.
    if (MORVIK_RESOLVE_TWEEN(tween); tween && !tween.Core->Started)
    {
        tween.Core->Delay = seconds > 0 ? seconds : 0;
    }
    return *this;
}

CTween& CTween::SetLoops(int loops, ELoopType type)
{
    if (MORVIK_RESOLVE_TWEEN(tween); tween && !tween.Core->Started)
    {
        // Any negative count is stored as -1, and 0 is raised to 1: -5 becomes -1, 0 becomes 1 and
        // 3 stays 3.
        tween.Core->Loops = loops < 0 ? -1 : std::max(1, loops);
        tween.Core->LoopType = type;
    }
    return *this;
}

CTween& CTween::SetClock(ETweenClock clock)
{
    if (MORVIK_RESOLVE_TWEEN(tween); tween)
    {
        tween.Core->Clock = clock;
    }
    return *this;
}

CTween& CTween::SetTimeScale(float scale)
{
    if (MORVIK_RESOLVE_TWEEN(tween); tween)
    {
        // Can change while the tween runs. Negative and NaN values become 0, so a scale never
        // turns time backwards.
        tween.Core->TimeScale = scale > 0 ? scale : 0;
    }
    return *this;
}

CTween& CTween::SetRelative()
{
    // The Relative check lets the plugin be switched only once, however often this is called.
    if (MORVIK_RESOLVE_TWEEN(tween); tween && !tween.Core->Started && !tween.Core->Relative)
    {
        tween.Core->Relative = true;
        if (tween.Core->Plugin)
        {
            tween.Core->Plugin->SetRelative();
        }
    }
    return *this;
}

CTween& CTween::SetTarget(const void* target)
{
    if (MORVIK_RESOLVE_TWEEN(tween); tween)
    {
        tween.Core->Target = target;
    }
    return *this;
}

CTween& CTween::SetId(std::string_view id)
{
    if (MORVIK_RESOLVE_TWEEN(tween); tween)
    {
        tween.Core->Id = id;
    }
    return *this;
}

CTween& CTween::LinkTo(const CLifetimeOwner& owner)
{
    if (MORVIK_RESOLVE_TWEEN(tween); tween)
    {
        tween.Runner->Link(*tween.Core, owner);
    }
    return *this;
}

CTween& CTween::OnUpdate(std::function<void()> callback)
{
    if (MORVIK_RESOLVE_TWEEN(tween); tween)
    {
        // There is one callback of each kind; setting another replaces it.
        tween.Core->UpdateCallback = std::move(callback);
    }
    return *this;
}

CTween& CTween::OnStepComplete(std::function<void()> callback)
{
    if (MORVIK_RESOLVE_TWEEN(tween); tween)
    {
        tween.Core->StepCallback = std::move(callback);
    }
    return *this;
}

CTween& CTween::OnComplete(std::function<void()> callback)
{
    if (MORVIK_RESOLVE_TWEEN(tween); tween)
    {
        tween.Core->CompleteCallback = std::move(callback);
    }
    return *this;
}

CTween& CTween::OnKill(std::function<void()> callback)
{
    if (MORVIK_RESOLVE_TWEEN(tween); tween)
    {
        tween.Core->KillCallback = std::move(callback);
    }
    return *this;
}

CTween& CTween::Play()
{
    if (MORVIK_RESOLVE_TWEEN(tween); tween)
    {
        tween.Runner->Play(*tween.Core);
    }
    return *this;
}

CTween& CTween::Pause()
{
    if (MORVIK_RESOLVE_TWEEN(tween); tween)
    {
        tween.Runner->Pause(*tween.Core);
    }
    return *this;
}

CTween& CTween::Rewind(bool includeDelay)
{
    if (MORVIK_RESOLVE_TWEEN(tween); tween)
    {
        tween.Runner->Rewind(*tween.Core, includeDelay);
    }
    return *this;
}

CTween& CTween::Restart(bool includeDelay)
{
    Rewind(includeDelay);
    // Play looks the handle up again, so a tween that ended during the rewind is left alone.
    return Play();
}

CTween& CTween::Goto(float time, bool andPlay)
{
    if (MORVIK_RESOLVE_TWEEN(tween); tween)
    {
        tween.Runner->Goto(*tween.Core, time, andPlay);
    }
    return *this;
}

void CTween::Complete()
{
    if (MORVIK_RESOLVE_TWEEN(tween); tween)
    {
        tween.Runner->Complete(*tween.Core);
    }
}

void CTween::Kill(bool complete)
{
    if (MORVIK_RESOLVE_TWEEN(tween); tween)
    {
        tween.Runner->Kill(*tween.Core, complete);
    }
}

void CTween::Step(float seconds)
{
    if (MORVIK_RESOLVE_TWEEN(tween); tween)
    {
        tween.Runner->Step(*tween.Core, seconds);
    }
}

Detail::CTweenWaiter CTween::Wait() const
{
    return Detail::CTweenWaiter(*this);
}

Detail::CTweenWaiter CTween::operator co_await() const
{
    return Detail::CTweenWaiter(*this);
}

namespace Detail
{

// True means that the coroutine goes on without suspending. A tween killed earlier also returns
// true, and await_resume then throws at once.
bool CTweenWaiter::await_ready()
{
    SResolvedTween tween = ResolveTween(_tween._runner, _tween._slot, _tween._generation);
    if (tween)
    {
        return tween.Core->Complete;
    }
    // Over already: a kill ends the wait with cancellation, a completion (or an end too old to know) goes on.
    auto completed = tween.Runner ? tween.Runner->EndedCompleted(_tween._slot, _tween._generation) : std::nullopt;
    _killed = completed.has_value() && !*completed;
    return true;
}

// Needs a live tween, as there is right after await_ready returned false. The tween keeps a plain
// pointer to this waiter, so the waiter must finish or detach before it is destroyed.
void CTweenWaiter::Attach()
{
    SResolvedTween tween = ResolveTween(_tween._runner, _tween._slot, _tween._generation);
    tween.Core->Waiters.push_back(this);
    _core = tween.Core;
}

void CTweenWaiter::Detach()
{
    // Null after Finish or an earlier Detach, which makes repeated calls harmless.
    if (_core)
    {
        std::erase(_core->Waiters, this);
        _core = nullptr;
    }
}

void CTweenWaiter::Finish(bool completed)
{
    // Forgets the tween without leaving its Waiters list, so the caller must discard that entry
    // itself. Resume comes last, because the resumed coroutine may destroy this waiter.
    _core = nullptr;
    _killed = !completed;
    Resume();
}

void CTweenWaiter::CancelWait()
{
    // Must come before Kill: a waiter still on the list could be finished by the kill and then
    // resumed a second time below.
    Detach();
    _tween.Kill();
    // Set before resuming, since await_resume checks for cancellation as soon as the coroutine
    // continues.
    _cancelled = true;
    Resume();
}

void CTweenWaiter::await_resume() const
{
    ThrowIfCancelled();
    if (_killed)
    {
        // To the awaiting task a killed tween looks like cancellation, so code after the await
        // runs only when the tween was not killed.
        throw CTaskCancelled();
    }
}

} // namespace Detail

#undef MORVIK_RESOLVE_TWEEN

} // namespace Platform
