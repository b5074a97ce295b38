/*
 * Keeps the queues of suspended tasks and, frame by frame, resumes those whose wait is due. A wait
 * stores its coroutine through BeginSuspend and is linked into one phase's list; RunPhase later
 * resumes it, or CancelWait unlinks it and resumes it with cancellation. BeginFrame must come
 * before a frame's phases, because it moves the clocks and frame number that waits compare
 * against. Apart from the mutex-guarded posted work, the state has no locking and belongs to one
 * thread.
 */
#include "platform/core/tasks/Scheduler.h"

#include "platform/core/Log.h"
#include "platform/core/tasks/Task.h"

#include <stdexcept>

namespace Platform
{

namespace
{
CScheduler* g_current = nullptr;
}

// Returning false makes await_suspend carry on without suspending, so await_resume runs next and
// ThrowIfCancelled throws. Callers must therefore register with their source only after this
// returns true.
bool CSuspension::BeginSuspend(std::coroutine_handle<> handle, CTaskPromiseBase& promise)
{
    if (promise.CancelRequested)
    {
        _cancelled = true;
        return false;
    }
    _handle = handle;
    _promise = &promise;
    promise.CurrentWait = this;
    return true;
}

void CSuspension::Resume()
{
    // The suspension lives in the coroutine's frame, so resuming may destroy it: the handle is
    // copied out first and no member is touched afterwards. Clearing it also makes a second Resume
    // harmless.
    auto handle = _handle;
    _handle = nullptr;
    if (_promise)
    {
        // A task that was asked to stop unwinds at this wait whatever woke it, so a child that swallowed its
        // cancellation and ended as usual cannot let its parent carry on. That holds from the moment its owner
        // ends or its token is cancelled, even when the child's cancellation came first.
        if (_promise->BaseState->StopRequested())
        {
            _promise->CancelRequested = true;
            _cancelled = true;
        }
        _promise->CurrentWait = nullptr;
        _promise = nullptr;
    }
    if (handle)
    {
        handle.resume();
    }
}

void CSuspension::CancelWait()
{
    Detach();
    _cancelled = true;
    Resume();
}

void CSuspension::ThrowIfCancelled() const
{
    if (_cancelled)
    {
        throw CTaskCancelled();
    }
}

void CScheduledSuspension::Unlink()
{
    if (_list)
    {
        _list->Remove(*this);
    }
}

// The list links nodes without owning them. The node must not be in a list already, since its old
// links are overwritten.
void CSuspensionList::PushBack(CScheduledSuspension& node)
{
    node._list = this;
    node._prev = _tail;
    node._next = nullptr;
    if (_tail)
    {
        _tail->_next = &node;
    }
    else
    {
        _head = &node;
    }
    _tail = &node;
}

CScheduledSuspension* CSuspensionList::PopFront()
{
    CScheduledSuspension* node = _head;
    if (node)
    {
        Remove(*node);
    }
    return node;
}

void CSuspensionList::Remove(CScheduledSuspension& node)
{
    if (node._list != this)
    {
        return;
    }
    (node._prev ? node._prev->_next : _head) = node._next;
    (node._next ? node._next->_prev : _tail) = node._prev;
    node._prev = node._next = nullptr;
    node._list = nullptr;
}

// Nodes move one by one because each must point at its new list for Unlink to work.
void CSuspensionList::TakeAll(CSuspensionList& from)
{
    while (auto* node = from.PopFront())
    {
        PushBack(*node);
    }
}

CScheduler::CScheduler()
{
    if (g_current)
    {
        throw std::logic_error("a scheduler exists already");
    }
    g_current = this;
}

CScheduler::~CScheduler()
{
    // Whatever still waits is cancelled, so every task's clean-up runs before the process goes on.
    for (auto& list : _lists)
    {
        while (auto* node = list.PopFront())
        {
            node->CancelWait();
        }
    }
    // Cleared last, so clean-up run by the cancellations above can still call Current().
    g_current = nullptr;
}

CScheduler& CScheduler::Current()
{
    if (!g_current)
    {
        throw std::logic_error("no scheduler on this thread");
    }
    return *g_current;
}

bool CScheduler::HasCurrent()
{
    return g_current != nullptr;
}

void CScheduler::BeginFrame(float unscaledDelta)
{
    // Written as a negation so that NaN becomes 0 as well as negative values.
    if (!(unscaledDelta >= 0))
    {
        unscaledDelta = 0;
    }
    // With a delta of 0.5 and time scale 0.5, the unscaled clock advances by the cap of 0.1 and
    // the scaled one by 0.05.
    _unscaledDelta = std::min(unscaledDelta, MaxDelta);
    _delta = _unscaledDelta * _timeScale;
    _unscaledTime += _unscaledDelta;
    _time += _delta;
    ++_frame;
    RunPosted();
}

void CScheduler::RunPhase(EWaitPhase phase)
{
    auto& list = _lists[static_cast<int>(phase)];
    CSuspensionList pass;
    pass.TakeAll(list);
    // Waits added while this pass runs join the main list and are checked next time.
    while (auto* node = pass.PopFront())
    {
        bool due = false;
        try
        {
            due = node->IsDue();
        }
        catch (...)
        {
            LogCurrentException("checking a wait");
            // A check that throws ends its task by cancellation; the other waits still get their
            // turn.
            node->CancelWait();
            continue;
        }
        if (due)
        {
            node->ResumeFromScheduler();
        }
        else
        {
            list.PushBack(*node);
        }
    }
}

void CScheduler::Step(float unscaledDelta)
{
    BeginFrame(unscaledDelta);
    RunPhase(EWaitPhase::AfterPhysics);
    RunPhase(EWaitPhase::Update);
    RunPhase(EWaitPhase::EndOfFrame);
}

void CScheduler::Schedule(CScheduledSuspension& suspension, EWaitPhase phase)
{
    _lists[static_cast<int>(phase)].PushBack(suspension);
}

void CScheduler::Post(std::function<void()> work)
{
    std::lock_guard lock(_postedMutex);
    _posted.push_back(std::move(work));
}

void CScheduler::RunPosted()
{
    std::vector<std::function<void()>> posted;
    {
        std::lock_guard lock(_postedMutex);
        posted.swap(_posted);
    }
    // Runs outside the lock, so work may call Post itself; what it adds waits for the next
    // BeginFrame.
    for (auto& work : posted)
    {
        try
        {
            work();
        }
        catch (...)
        {
            LogCurrentException("work posted to the main thread");
        }
    }
}

} // namespace Platform
