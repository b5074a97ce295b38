#pragma once

#include <chrono>

namespace Platform
{

/// Keeps work on other threads in step with the frames. Off in the game, where such work lands on whichever frame it
/// happens to finish by. On in a scripted run: each piece of work handed to another thread holds a ticket until its
/// result is waiting for the main thread, and the run waits for every ticket before the next frame, so that the
/// result lands on the same frame however the threads are timed.
class CWorkerLockstep final
{
public:
    CWorkerLockstep() = delete;

    static void SetOn(bool on);
    static bool IsOn();

    /// One piece of work under way on another thread. Taken while lock-step is off, it holds nothing.
    class CTicket final
    {
    public:
        CTicket();
        ~CTicket() { Release(); }
        CTicket(CTicket&& other) noexcept : _held(other._held) { other._held = false; }
        CTicket& operator=(CTicket&& other) noexcept;
        CTicket(const CTicket&) = delete;
        CTicket& operator=(const CTicket&) = delete;

        /// Hands the ticket back once the work's result is where the main thread will find it; a second call does nothing.
        void Release();

    private:
        bool _held;
    };

    /// How many tickets are held now.
    static int Pending();
    /// Blocks until no ticket is held or the limit passes; true when none is.
    static bool WaitForPending(std::chrono::milliseconds limit);
};

} // namespace Platform
