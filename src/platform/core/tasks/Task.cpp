/*
 * Implements how tasks end, fail and are cancelled, plus the frame and delay waits and the
 * combinators built on them. Cancel marks the promise and wakes the current wait, whose exception
 * unwinds the coroutine; unhandled_exception stores the error, and Finish then runs the
 * continuation that resumes whoever awaits the task. Each task state has room for one
 * continuation, so two awaiters cannot wait on the same unfinished task at once. Tasks start when
 * called, so WhenAll and WhenAny only watch work already under way.
 */
#include "platform/core/tasks/Task.h"

#include "platform/core/Log.h"
#include "platform/core/tasks/ReportedFailure.h"

namespace Platform
{

namespace Detail
{

/// Logs what a task that nobody waits for ended in, unless that was told already.
void LogFailure(const std::exception_ptr& error, std::string_view context)
{
    try
    {
        std::rethrow_exception(error);
    }
    catch (const CReportedFailure&)
    {
    }
    catch (...)
    {
        LogCurrentException(context);
    }
}

STaskStateBase::~STaskStateBase()
{
    if (Done && Error && !Cancelled && !Observed)
    {
        LogFailure(Error, "a task that nobody awaited failed");
    }
}

void STaskStateBase::Cancel()
{
    if (Done || !Promise)
    {
        return;
    }
    // Set before looking for a wait: a task that is running right now has none, and this flag
    // makes its next BeginSuspend refuse to suspend.
    Promise->CancelRequested = true;
    if (auto* wait = Promise->CurrentWait)
    {
        wait->CancelWait();
    }
}

bool STaskStateBase::StopRequested() const
{
    return (Promise && Promise->CancelRequested) || OwnerLink.HasEnded() ||
           std::ranges::any_of(TokenLinks, [](const CCancellationRegistration& link) { return link.IsCancellationRequested(); });
}

// Runs after the coroutine frame is destroyed, so Promise is dropped and a later Cancel does
// nothing. Forget calls it again on a finished task to log its error; clearing Forgotten keeps
// that to one line.
void STaskStateBase::Finish()
{
    Done = true;
    Promise = nullptr;
    OwnerLink.Reset();
    TokenLinks.clear();
    if (Forgotten && Error && !Cancelled)
    {
        Forgotten = false;
        LogFailure(Error, "a background task failed");
    }
    // Moved to a local because the callback may clear Continuation while it is running, as
    // CAnyAwaiter's Detach does.
    if (auto continuation = std::move(Continuation))
    {
        Continuation = nullptr;
        continuation();
    }
}

void STaskStateBase::RethrowIfFailed()
{
    if (Error)
    {
        std::rethrow_exception(Error);
    }
}

std::function<void()> CancellerOf(const std::shared_ptr<STaskStateBase>& state)
{
    // Holds the state weakly: the state owns the links that keep this function, so a shared
    // pointer could form a cycle and keep it alive.
    return [weak = std::weak_ptr<STaskStateBase>(state)]
    {
        if (auto alive = weak.lock())
        {
            alive->Cancel();
        }
    };
}

} // namespace Detail

void CTaskPromiseBase::unhandled_exception() noexcept
{
    // Cancellation is kept as an error too, so awaiting a cancelled task rethrows CTaskCancelled;
    // the flag keeps it out of the failure logs.
    BaseState->Error = std::current_exception();
    try
    {
        throw;
    }
    catch (const CTaskCancelled&)
    {
        BaseState->Cancelled = true;
    }
    catch (...)
    {
    }
}

void CTaskPromiseBase::BindOwner(const CLifetimeOwner& owner)
{
    BaseState->OwnerLink = CLifetimeLink(owner.Lifetime(), Detail::CancellerOf(BaseState));
}

CTask<> CompletedTask()
{
    co_return;
}

bool CFramesWait::IsDue()
{
    return CScheduler::Current().Frame() >= _target;
}

void CFramesWait::Arm()
{
    auto& scheduler = CScheduler::Current();
    // One frame armed in frame 10 is due in frame 11. Zero frames is due at the phase's next pass,
    // which is still frame 10 if that pass has not begun.
    _target = scheduler.Frame() + _frames;
    scheduler.Schedule(*this, _phase);
}

double CDelayWait::Now() const
{
    const auto& scheduler = CScheduler::Current();
    return _unscaled ? scheduler.UnscaledTime() : scheduler.Time();
}

bool CDelayWait::IsDue()
{
    return Now() >= _due;
}

void CDelayWait::Arm()
{
    _due = Now() + _seconds;
    CScheduler::Current().Schedule(*this, EWaitPhase::Update);
}

namespace
{

/// Suspends until the first of several tasks ends.
class CAnyAwaiter final : public CSuspension
{
public:
    explicit CAnyAwaiter(std::vector<CTask<>>& tasks) : _tasks(tasks) {}
    ~CAnyAwaiter() override { Detach(); }

    bool await_ready()
    {
        // The lowest index wins when several have ended already. A CTask without a state counts as
        // done.
        for (std::size_t i = 0; i < _tasks.size(); ++i)
        {
            if (_tasks[i].IsDone())
            {
                _winner = i;
                return true;
            }
        }
        return false;
    }
    template <class P>
    bool await_suspend(std::coroutine_handle<P> handle)
    {
        if (!BeginSuspend(handle))
        {
            return false;
        }
        for (std::size_t i = 0; i < _tasks.size(); ++i)
        {
            _tasks[i].State()->Continuation = [this, i] { OnTaskDone(i); };
        }
        return true;
    }
    std::size_t await_resume()
    {
        ThrowIfCancelled();
        return _winner;
    }
    void CancelWait() override
    {
        // Continuations go first; otherwise the first child to unwind would call OnTaskDone and
        // resume the waiting task in the middle of this loop.
        Detach();
        for (auto& task : _tasks)
        {
            task.Cancel();
        }
        _cancelled = true;
        Resume();
    }

protected:
    void Detach() override
    {
        for (auto& task : _tasks)
        {
            if (task.State())
            {
                task.State()->Continuation = nullptr;
            }
        }
    }

private:
    void OnTaskDone(std::size_t index)
    {
        _winner = index;
        Detach();
        // The losers' clean-up runs before the waiting task goes on.
        for (std::size_t i = 0; i < _tasks.size(); ++i)
        {
            if (i != index)
            {
                _tasks[i].Cancel();
            }
        }
        Resume();
    }

    std::vector<CTask<>>& _tasks;
    std::size_t _winner = 0;
};

CTask<> DelayTask(double seconds, bool unscaled)
{
    co_await CDelayWait(seconds, unscaled);
}

} // namespace

// Awaiting in list order costs no time, as the tasks run side by side. If task 2 fails first and
// task 1 later, task 1's error is the one rethrown. A cancelled child, or cancellation of this
// task, cancels the rest at once.
CTask<> WhenAll(std::vector<CTask<>> tasks)
{
    std::exception_ptr firstError;
    for (std::size_t i = 0; i < tasks.size(); ++i)
    {
        try
        {
            co_await tasks[i];
        }
        catch (const CTaskCancelled&)
        {
            for (auto& task : tasks)
            {
                task.Cancel();
            }
            throw;
        }
        catch (...)
        {
            if (!firstError)
            {
                firstError = std::current_exception();
            }
        }
    }
    if (firstError)
    {
        std::rethrow_exception(firstError);
    }
}

CTask<std::size_t> WhenAny(std::vector<CTask<>> tasks)
{
    // Thrown inside the coroutine, so the caller meets it on awaiting the task, not at the call.
    if (tasks.empty())
    {
        throw std::invalid_argument("WhenAny needs at least one task");
    }
    std::size_t winner = co_await CAnyAwaiter(tasks);
    // Needed when a task had ended before the wait: await_ready then skips OnTaskDone, which
    // otherwise cancels the losers. Cancelling a finished task does nothing.
    for (std::size_t i = 0; i < tasks.size(); ++i)
    {
        if (i != winner)
        {
            tasks[i].Cancel();
        }
    }
    co_return winner;
}

CTask<> WithTimeout(CTask<> task, double seconds, bool unscaled)
{
    // A second handle to the same state, since the first is moved into the list. The task is index
    // 0 and the delay index 1, so a task that has already ended beats a delay that has too.
    CTask<> watched = task;
    std::size_t winner = co_await WhenAny({std::move(task), DelayTask(seconds, unscaled)});
    if (winner == 1)
    {
        throw CTimeoutError();
    }
    watched.Result();
}

void Detail::ReportScopeGuardFailure()
{
    LogCurrentException("scope guard");
}

} // namespace Platform
