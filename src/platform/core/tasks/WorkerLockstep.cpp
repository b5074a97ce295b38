/*
 * Counts the tickets held by outstanding work while the switch is on, and lets a caller block
 * until the count returns to zero. The count changes only under the mutex, which the waiting side
 * shares.
 */
#include "platform/core/tasks/WorkerLockstep.h"

#include <atomic>
#include <condition_variable>
#include <mutex>

namespace Platform
{

namespace WorkerLockstepDetail
{

std::atomic<bool> On{false};
std::mutex Mutex;
std::condition_variable Released;
int Held = 0;

} // namespace WorkerLockstepDetail

void CWorkerLockstep::SetOn(bool on)
{
    WorkerLockstepDetail::On.store(on);
}

bool CWorkerLockstep::IsOn()
{
    return WorkerLockstepDetail::On.load();
}

// The switch is read once, so turning it off later still lets this ticket give back its count.
CWorkerLockstep::CTicket::CTicket() : _held(IsOn())
{
    if (_held)
    {
        std::lock_guard lock(WorkerLockstepDetail::Mutex);
        ++WorkerLockstepDetail::Held;
    }
}

CWorkerLockstep::CTicket& CWorkerLockstep::CTicket::operator=(CTicket&& other) noexcept
{
    if (this != &other)
    {
        Release();
        _held = other._held;
        other._held = false;
    }
    return *this;
}

void CWorkerLockstep::CTicket::Release()
{
    using namespace WorkerLockstepDetail;
    if (!_held)
    {
        return;
    }
    // Cleared first, so releasing twice lowers the count once.
    _held = false;
    {
        std::lock_guard lock(Mutex);
        --Held;
    }
    Released.notify_all();
}

int CWorkerLockstep::Pending()
{
    std::lock_guard lock(WorkerLockstepDetail::Mutex);
    return WorkerLockstepDetail::Held;
}

bool CWorkerLockstep::WaitForPending(std::chrono::milliseconds limit)
{
    using namespace WorkerLockstepDetail;
    std::unique_lock lock(Mutex);
    // Returns true at once when nothing is held, and false if tickets remain at the limit.
    return Released.wait_for(lock, limit, [] { return Held == 0; });
}

} // namespace Platform
