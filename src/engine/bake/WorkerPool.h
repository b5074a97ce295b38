#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace OrvaneEngine
{

/// The baker's worker threads. A thread that waits for its own work runs queued work meanwhile, so work may
/// start more work (a file's bake spreading its light rays) without the pool running dry.
class CWorkerPool final
{
public:
    explicit CWorkerPool(unsigned threads);
    ~CWorkerPool();
    CWorkerPool(const CWorkerPool&) = delete;
    CWorkerPool& operator=(const CWorkerPool&) = delete;

    /// The pool the baker shares, made on first use with one thread a core.
    static CWorkerPool& Shared();
    /// Sets how many threads the shared pool gets; only before its first use.
    static void SetSharedThreads(unsigned threads);

    /// Runs body(begin, end) over [0, count) in chunks of about grain, on the pool and on the calling thread;
    /// returns when all are done. The first exception thrown by a chunk is thrown here, after the rest have run.
    void ParallelFor(std::size_t count, std::size_t grain, const std::function<void(std::size_t, std::size_t)>& body);

private:
    using CJob = std::function<void()>;
    void Work();
    bool RunOne(std::unique_lock<std::mutex>& lock);

    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _done;
    std::deque<CJob> _queue;
    std::vector<std::thread> _threads;
    bool _stopping = false;
};

} // namespace OrvaneEngine
