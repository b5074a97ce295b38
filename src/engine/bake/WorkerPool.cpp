/*
 * Runs jobs from one locked queue on a fixed set of threads, and splits index ranges into such
 * jobs. A caller of ParallelFor queues its chunks, then takes jobs from the same queue until its
 * own batch has finished, which lets a job call ParallelFor itself without blocking a thread that
 * is needed. _wake rouses idle workers, _done rouses waiting callers, and _mutex guards the queue
 * and the stop flag.
 */
#include "engine/bake/WorkerPool.h"

#include <atomic>
#include <exception>
#include <memory>

namespace OrvaneEngine
{

namespace
{

// Zero means no count was set, and Shared then asks the hardware.
unsigned& SharedThreadCount()
{
    static unsigned count = 0;
    return count;
}

} // namespace

CWorkerPool::CWorkerPool(unsigned threads)
{
    for (unsigned i = 0; i < threads; ++i)
    {
        _threads.emplace_back([this] { Work(); });
    }
}

CWorkerPool::~CWorkerPool()
{
    {
        // Setting the flag under the lock keeps a worker from missing it between testing its
        // condition and going to sleep. Jobs still queued are run before the workers exit.
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _wake.notify_all();
    for (auto& thread : _threads)
    {
        thread.join();
    }
}

// A setting of 8 gives 7 workers, and 1 gives none, so ParallelFor runs on its caller alone.
// hardware_concurrency may return 0, hence the floor of 1 before the subtraction.
CWorkerPool& CWorkerPool::Shared()
{
    // The calling thread works too, so the pool has one thread fewer than the cores.
    static CWorkerPool pool(SharedThreadCount() > 0 ? SharedThreadCount() - 1 : std::max(1u, std::thread::hardware_concurrency()) - 1);
    return pool;
}

void CWorkerPool::SetSharedThreads(unsigned threads)
{
    SharedThreadCount() = threads;
}

// Expects the lock held and returns with it held, but releases it while the job runs so that other
// threads can take or add jobs.
bool CWorkerPool::RunOne(std::unique_lock<std::mutex>& lock)
{
    if (_queue.empty())
    {
        return false;
    }
    CJob job = std::move(_queue.front());
    _queue.pop_front();
    lock.unlock();
    job();
    lock.lock();
    return true;
}

void CWorkerPool::Work()
{
    std::unique_lock lock(_mutex);
    while (true)
    {
        _wake.wait(lock, [this] { return _stopping || !_queue.empty(); });
        if (_stopping && _queue.empty())
        {
            return;
        }
        RunOne(lock);
    }
}

void CWorkerPool::ParallelFor(std::size_t count, std::size_t grain, const std::function<void(std::size_t, std::size_t)>& body)
{
    if (count == 0)
    {
        return;
    }
    grain = std::max<std::size_t>(grain, 1);
    // Rounds up so the remainder gets a chunk: count 10 with grain 4 gives 3 chunks, [0, 4), [4,
    // 8) and [8, 10).
    std::size_t chunks = (count + grain - 1) / grain;
    if (chunks == 1 || _threads.empty())
    {
        body(0, count);
        return;
    }
    struct SBatch
    {
        std::atomic<std::size_t> Left;
        std::exception_ptr Failure;
        std::mutex FailureMutex;
    };
    // Shared ownership keeps the batch alive for the last job, which may still be finishing when
    // the caller sees Left at zero and returns. The body is held by reference, which works because
    // no chunk calls it after that point.
    auto batch = std::make_shared<SBatch>();
    batch->Left = chunks;
    {
        std::lock_guard lock(_mutex);
        for (std::size_t c = 0; c < chunks; ++c)
        {
            std::size_t begin = c * grain;
            std::size_t end = std::min(count, begin + grain);
            _queue.emplace_back(
                [this, batch, begin, end, &body]
                {
                    try
                    {
                        body(begin, end);
                    }
                    catch (...)
                    {
                        std::lock_guard failureLock(batch->FailureMutex);
                        if (!batch->Failure)
                        {
                            batch->Failure = std::current_exception();
                        }
                    }
                    // fetch_sub returns the value before the subtraction, so 1 marks the last
                    // chunk.
                    if (batch->Left.fetch_sub(1) == 1)
                    {
                        std::lock_guard lock(_mutex);
                        _done.notify_all();
                    }
                });
        }
    }
    _wake.notify_all();
    // Callers waiting in another ParallelFor sleep on _done, and new jobs are a reason for them to
    // wake and help.
    _done.notify_all();
    std::unique_lock lock(_mutex);
    while (batch->Left.load() > 0)
    {
        // Help with whatever is queued, ours or not, rather than sleep while it waits.
        if (!RunOne(lock))
        {
            _done.wait(lock, [&] { return batch->Left.load() == 0 || !_queue.empty(); });
        }
    }
    lock.unlock();
    // With Left at zero no chunk can write Failure any more, so it is read without FailureMutex.
    if (batch->Failure)
    {
        std::rethrow_exception(batch->Failure);
    }
}

} // namespace OrvaneEngine
