#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/tasks/Cancellation.h"
#include "platform/core/tasks/Scheduler.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

namespace Platform
{

template <class T = void>
class CTask;

namespace Detail
{

/// What a task and its handles share. The coroutine frame owns itself while it runs and is freed when it ends.
struct STaskStateBase
{
    STaskStateBase() = default;
    STaskStateBase(const STaskStateBase&) = delete;
    ~STaskStateBase();

    bool Done = false;
    bool Cancelled = false;
    bool Observed = false;
    bool Forgotten = false;
    std::exception_ptr Error;
    CTaskPromiseBase* Promise = nullptr;
    std::function<void()> Continuation;
    CLifetimeLink OwnerLink;
    std::vector<CCancellationRegistration> TokenLinks;

    void Cancel();
    /// Whether the task was asked to stop, by its own Cancel or by its owner's end or a token it follows, whose
    /// cancellation may not have reached it yet.
    bool StopRequested() const;
    void Finish();
    void RethrowIfFailed();
};

/// Cancels the task if it still exists: what an owner's lifetime or a cancellation token holds for it.
std::function<void()> CancellerOf(const std::shared_ptr<STaskStateBase>& state);

template <class T>
struct STaskState : STaskStateBase
{
    std::optional<T> Value;
};

template <>
struct STaskState<void> : STaskStateBase
{
};

} // namespace Detail

/// Shared by every task's promise: the wait it is suspended at and whether it was asked to stop.
class CTaskPromiseBase
{
public:
    CSuspension* CurrentWait = nullptr;
    bool CancelRequested = false;
    std::shared_ptr<Detail::STaskStateBase> BaseState;

    std::suspend_never initial_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept;

protected:
    /// A member coroutine of a lifetime owner ends with its owner.
    void BindOwner(const CLifetimeOwner& owner);
};

namespace Detail
{

template <class T>
struct STaskPromise;

template <class P>
struct SFinalAwaiter
{
    bool await_ready() noexcept { return false; }
    void await_suspend(std::coroutine_handle<P> handle) noexcept
    {
        auto state = handle.promise().BaseState;
        handle.destroy();
        state->Finish();
    }
    void await_resume() noexcept {}
};

template <class T, class Derived>
struct STaskPromiseCommon : CTaskPromiseBase
{
    std::shared_ptr<STaskState<T>> State = std::make_shared<STaskState<T>>();

    STaskPromiseCommon()
    {
        BaseState = State;
        State->Promise = this;
    }
    template <class Self, class... Args>
        requires std::is_base_of_v<CLifetimeOwner, std::remove_cvref_t<Self>>
    explicit STaskPromiseCommon(Self& self, Args&...) : STaskPromiseCommon()
    {
        BindOwner(self);
    }
    template <class First, class... Args>
        requires(!std::is_base_of_v<CLifetimeOwner, std::remove_cvref_t<First>>)
    explicit STaskPromiseCommon(First&, Args&...) : STaskPromiseCommon()
    {
    }

    CTask<T> get_return_object();
    SFinalAwaiter<Derived> final_suspend() noexcept { return {}; }
};

template <class T>
struct STaskPromise : STaskPromiseCommon<T, STaskPromise<T>>
{
    using STaskPromiseCommon<T, STaskPromise<T>>::STaskPromiseCommon;
    template <class U>
    void return_value(U&& value)
    {
        this->State->Value.emplace(std::forward<U>(value));
    }
};

template <>
struct STaskPromise<void> : STaskPromiseCommon<void, STaskPromise<void>>
{
    using STaskPromiseCommon<void, STaskPromise<void>>::STaskPromiseCommon;
    void return_void() {}
};

} // namespace Detail

/// A coroutine that runs at once up to its first real wait and resumes on the main thread.
/// Cancelling it unwinds it before Cancel returns; a member coroutine is cancelled when its object ends.
/// Parameters go by value, and a lambda with captures is never a coroutine.
template <class T>
class [[nodiscard]] CTask
{
public:
    using promise_type = Detail::STaskPromise<T>;

    CTask() = default;
    explicit CTask(std::shared_ptr<Detail::STaskState<T>> state) : _state(std::move(state)) {}

    bool IsValid() const { return _state != nullptr; }
    bool IsDone() const { return !_state || _state->Done; }
    bool IsCancelled() const { return _state && _state->Cancelled; }
    bool IsFaulted() const { return _state && _state->Done && _state->Error && !_state->Cancelled; }

    /// Stops the task: its waits throw CTaskCancelled and it unwinds before this returns.
    void Cancel()
    {
        if (_state)
        {
            _state->Cancel();
        }
    }

    /// Lets the task run on alone; what it throws, other than cancellation, is logged.
    void Forget()
    {
        if (_state)
        {
            _state->Forgotten = true;
            _state->Observed = true;
            if (_state->Done)
            {
                _state->Finish();
            }
        }
    }

    /// Ties the task to an owner: it is cancelled when the owner ends.
    CTask& OwnedBy(const CLifetimeOwner& owner)
    {
        if (_state && !_state->Done)
        {
            _state->OwnerLink = CLifetimeLink(owner.Lifetime(), Detail::CancellerOf(_state));
        }
        return *this;
    }

    /// Cancels the task when the token is cancelled (at once when it is already).
    CTask& CancelledBy(const CCancellationToken& token)
    {
        if (_state && !_state->Done && token.CanBeCancelled())
        {
            _state->TokenLinks.push_back(token.Register(Detail::CancellerOf(_state)));
        }
        return *this;
    }

    /// The result of a finished task; rethrows its error.
    decltype(auto) Result() const
    {
        _state->Observed = true;
        _state->RethrowIfFailed();
        if constexpr (!std::is_void_v<T>)
        {
            return *_state->Value;
        }
    }

    const std::shared_ptr<Detail::STaskState<T>>& State() const { return _state; }

    auto operator co_await() const;

private:
    std::shared_ptr<Detail::STaskState<T>> _state;
};

/// Suspends a task until a child task ends; cancelling the parent cancels the child.
template <class T>
class CTaskAwaiter final : public CSuspension
{
public:
    explicit CTaskAwaiter(std::shared_ptr<Detail::STaskState<T>> child) : _child(std::move(child)) {}
    ~CTaskAwaiter() override
    {
        if (_child)
        {
            _child->Continuation = nullptr;
        }
    }

    bool await_ready() const { return _child->Done; }
    template <class P>
    bool await_suspend(std::coroutine_handle<P> handle)
    {
        if (!BeginSuspend(handle))
        {
            return false;
        }
        _child->Continuation = [this] { Resume(); };
        return true;
    }
    decltype(auto) await_resume()
    {
        _child->Continuation = nullptr;
        ThrowIfCancelled();
        _child->Observed = true;
        _child->RethrowIfFailed();
        if constexpr (!std::is_void_v<T>)
        {
            return std::move(*_child->Value);
        }
    }
    // The child's end resumes us; cancelling only passes the request down.
    void CancelWait() override { _child->Cancel(); }

private:
    std::shared_ptr<Detail::STaskState<T>> _child;
};

template <class T>
auto CTask<T>::operator co_await() const
{
    return CTaskAwaiter<T>(_state);
}

template <class T, class D>
CTask<T> Detail::STaskPromiseCommon<T, D>::get_return_object()
{
    return CTask<T>(State);
}

/// A finished task, for code paths that have nothing to wait for.
CTask<> CompletedTask();

/// A wait that sits in the scheduler's queues until it is due. A kind of wait says when it is due (IsDue) and
/// takes its place in a queue (Arm); one that may be over before it starts hides await_ready with its own.
class CScheduledWait : public CScheduledSuspension
{
public:
    bool await_ready() const { return false; }
    template <class P>
    bool await_suspend(std::coroutine_handle<P> handle)
    {
        if (!BeginSuspend(handle))
        {
            return false;
        }
        Arm();
        return true;
    }
    void await_resume() const { ThrowIfCancelled(); }

protected:
    virtual void Arm() = 0;
};

/// Waits: next frame, N frames, end of frame, after the physics step, until a condition,
/// scaled and unscaled delays.
class CFramesWait final : public CScheduledWait
{
public:
    explicit CFramesWait(int frames, EWaitPhase phase = EWaitPhase::Update) : _frames(frames), _phase(phase) {}
    bool IsDue() override;

private:
    void Arm() override;
    int _frames;
    EWaitPhase _phase;
    std::int64_t _target = 0;
};

class CDelayWait final : public CScheduledWait
{
public:
    CDelayWait(double seconds, bool unscaled) : _seconds(seconds), _unscaled(unscaled) {}
    bool IsDue() override;

private:
    double Now() const;
    void Arm() override;
    double _seconds;
    bool _unscaled;
    double _due = 0;
};

class CConditionWait final : public CScheduledWait
{
public:
    explicit CConditionWait(std::function<bool()> condition) : _condition(std::move(condition)) {}
    bool await_ready() const { return _condition(); }
    bool IsDue() override { return _condition(); }

private:
    void Arm() override { CScheduler::Current().Schedule(*this, EWaitPhase::Update); }
    std::function<bool()> _condition;
};

inline CFramesWait NextFrame()
{
    return CFramesWait(1);
}
inline CFramesWait Frames(int count)
{
    return CFramesWait(count);
}
inline CFramesWait EndOfFrame()
{
    return CFramesWait(0, EWaitPhase::EndOfFrame);
}
inline CFramesWait AfterPhysics()
{
    return CFramesWait(0, EWaitPhase::AfterPhysics);
}
inline CConditionWait Until(std::function<bool()> condition)
{
    return CConditionWait(std::move(condition));
}
/// Waits on the scaled clock, which stops while the game is paused.
inline CDelayWait Delay(double seconds)
{
    return CDelayWait(seconds, false);
}
/// Waits on the unscaled clock, which runs on behind pause and result screens.
inline CDelayWait DelayUnscaled(double seconds)
{
    return CDelayWait(seconds, true);
}

/// A value that someone else will provide; tasks wait on it. Used for signals, tweens and replies.
template <class T = void>
class CCompletionSource
{
public:
    class SWaiter;

private:
    struct SShared
    {
        bool Done = false;
        bool Cancelled = false;
        std::conditional_t<std::is_void_v<T>, bool, std::optional<T>> Value{};
        std::vector<SWaiter*> Waiters;
    };

public:
    CCompletionSource() : _shared(std::make_shared<SShared>()) {}

    bool IsDone() const { return _shared->Done; }

    template <class... U>
    void SetResult(U&&... value)
    {
        if (_shared->Done)
        {
            return;
        }
        if constexpr (!std::is_void_v<T>)
        {
            _shared->Value.emplace(std::forward<U>(value)...);
        }
        Complete();
    }
    void SetCancelled()
    {
        if (!_shared->Done)
        {
            _shared->Cancelled = true;
            Complete();
        }
    }

    class SWaiter final : public CSuspension
    {
    public:
        explicit SWaiter(std::shared_ptr<SShared> shared) : _shared(std::move(shared)) {}
        ~SWaiter() override { Detach(); }
        bool await_ready() const { return _shared->Done; }
        template <class P>
        bool await_suspend(std::coroutine_handle<P> handle)
        {
            if (!BeginSuspend(handle))
            {
                return false;
            }
            _shared->Waiters.push_back(this);
            return true;
        }
        decltype(auto) await_resume()
        {
            ThrowIfCancelled();
            if (_shared->Cancelled)
            {
                throw CTaskCancelled();
            }
            if constexpr (!std::is_void_v<T>)
            {
                return *_shared->Value;
            }
        }
        void Wake() { Resume(); }

    protected:
        void Detach() override { std::erase(_shared->Waiters, this); }

    private:
        std::shared_ptr<SShared> _shared;
    };

    SWaiter Wait() const { return SWaiter(_shared); }

private:
    void Complete()
    {
        _shared->Done = true;
        auto shared = _shared;
        auto waiters = std::move(shared->Waiters);
        shared->Waiters.clear();
        for (auto* waiter : waiters)
        {
            waiter->Wake();
        }
    }

    std::shared_ptr<SShared> _shared;
};

/// A task that only waits for another, for putting tasks of any result into one list.
template <class T>
CTask<> Discard(CTask<T> task)
{
    co_await task;
}

/// Waits for every task; the first error in list order is rethrown once all have ended.
CTask<> WhenAll(std::vector<CTask<>> tasks);
/// Waits for the first task to end and cancels the others before going on; returns the winner's index.
CTask<std::size_t> WhenAny(std::vector<CTask<>> tasks);
/// Waits for a task for at most some scaled seconds; on time-out cancels it and throws CTimeoutError.
CTask<> WithTimeout(CTask<> task, double seconds, bool unscaled = false);

namespace Detail
{
/// Logs the exception in flight, which a scope guard's function threw.
void ReportScopeGuardFailure();
} // namespace Detail

/// Runs a function when the scope ends, however it ends: what a "finally" does. What it throws is logged.
template <class F>
class CScopeGuard final
{
public:
    explicit CScopeGuard(F function) : _function(std::move(function)) {}
    CScopeGuard(const CScopeGuard&) = delete;
    CScopeGuard& operator=(const CScopeGuard&) = delete;
    ~CScopeGuard()
    {
        if (!_armed)
        {
            return;
        }
        // A guard often runs while a cancellation unwinds; a throw from here would end the process.
        try
        {
            _function();
        }
        catch (...)
        {
            Detail::ReportScopeGuardFailure();
        }
    }
    void Dismiss() { _armed = false; }

private:
    F _function;
    bool _armed = true;
};

} // namespace Platform
