#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

namespace Platform
{

class CTaskPromiseBase;

/// Thrown into a task that was cancelled; it unwinds the task to its top. A catch that swallows it must leave.
class CTaskCancelled final : public std::exception
{
public:
    const char* what() const noexcept override { return "task cancelled"; }
};

/// Thrown by a wait that ran out of time.
class CTimeoutError final : public std::runtime_error
{
public:
    CTimeoutError() : std::runtime_error("timed out") {}
};

/// One suspended point of a task: it can be resumed by its source or cancelled by the task's owner.
class CSuspension
{
public:
    CSuspension() = default;
    CSuspension(const CSuspension&) = delete;
    CSuspension& operator=(const CSuspension&) = delete;
    virtual ~CSuspension() = default;

    /// Detaches from the source and resumes the task with cancellation, before returning.
    virtual void CancelWait();

protected:
    /// Stores the task; returns false, and so does not suspend, when the task was cancelled already.
    bool BeginSuspend(std::coroutine_handle<> handle, CTaskPromiseBase& promise);
    template <class P>
    bool BeginSuspend(std::coroutine_handle<P> handle)
    {
        return BeginSuspend(handle, static_cast<CTaskPromiseBase&>(handle.promise()));
    }
    void Resume();
    void ThrowIfCancelled() const;
    /// Called by CancelWait before resuming: take the suspension out of whatever holds it.
    virtual void Detach() {}

    bool _cancelled = false;

private:
    std::coroutine_handle<> _handle;
    CTaskPromiseBase* _promise = nullptr;
};

/// A suspension that sits in one of the scheduler's queues.
class CScheduledSuspension : public CSuspension
{
public:
    ~CScheduledSuspension() override { Unlink(); }

    /// Checked by the scheduler once a pass; resumes the task when it returns true.
    virtual bool IsDue() = 0;

protected:
    void Detach() override { Unlink(); }
    void Unlink();

private:
    friend class CScheduler;
    friend class CSuspensionList;
    CScheduledSuspension* _prev = nullptr;
    CScheduledSuspension* _next = nullptr;
    class CSuspensionList* _list = nullptr;

    void ResumeFromScheduler() { Resume(); }
};

class CSuspensionList
{
public:
    void PushBack(CScheduledSuspension& node);
    CScheduledSuspension* PopFront();
    void Remove(CScheduledSuspension& node);
    void TakeAll(CSuspensionList& from);
    bool Empty() const { return _head == nullptr; }

private:
    CScheduledSuspension* _head = nullptr;
    CScheduledSuspension* _tail = nullptr;
};

/// When in a frame a scheduled wait is checked.
enum class EWaitPhase
{
    Update,
    AfterPhysics,
    EndOfFrame,
};

/// The main thread's clocks and the queues of waiting tasks. The frame loop drives it; tests step it.
/// Scaled time stops at time scale 0 (pause and result screens); unscaled time does not.
class CScheduler final
{
public:
    CScheduler();
    ~CScheduler();
    CScheduler(const CScheduler&) = delete;
    CScheduler& operator=(const CScheduler&) = delete;

    /// The scheduler of the main thread; throws when none exists.
    static CScheduler& Current();
    static bool HasCurrent();

    /// Starts a frame: advances the clocks by a real delta (capped) and runs work posted from other threads.
    void BeginFrame(float unscaledDelta);
    /// Resumes the waits of one phase that are due.
    void RunPhase(EWaitPhase phase);
    /// BeginFrame and all phases in order, for tests and tools with no frame loop.
    void Step(float unscaledDelta = 1.0f / 60.0f);

    void Schedule(CScheduledSuspension& suspension, EWaitPhase phase);
    /// Queues work from any thread; it runs on the main thread at the start of the next frame.
    void Post(std::function<void()> work);

    std::int64_t Frame() const { return _frame; }
    double Time() const { return _time; }
    double UnscaledTime() const { return _unscaledTime; }
    float DeltaTime() const { return _delta; }
    float UnscaledDeltaTime() const { return _unscaledDelta; }
    float TimeScale() const { return _timeScale; }
    void SetTimeScale(float scale) { _timeScale = scale < 0 ? 0 : scale; }

    static constexpr float MaxDelta = 0.1f;

private:
    void RunPosted();

    CSuspensionList _lists[3];
    std::int64_t _frame = 0;
    double _time = 0;
    double _unscaledTime = 0;
    float _delta = 0;
    float _unscaledDelta = 0;
    float _timeScale = 1;
    std::mutex _postedMutex;
    std::vector<std::function<void()>> _posted;
};

} // namespace Platform
