/*
 * Starts a job at once when idle, otherwise keeps it in the deque until the running one ends and
 * its scope guard calls TryRunNext.
 */
#include "game/modes/scenes/SceneLoadingTasksBuffer.h"

#include "platform/core/Log.h"

namespace Morvik
{

void CSceneLoadingTasksBuffer::Enqueue(CJob job)
{
    _jobs.push_back(std::move(job));
    TryRunNext();
}

void CSceneLoadingTasksBuffer::TryRunNext()
{
    if (_running || _jobs.empty())
    {
        return;
    }
    auto job = std::move(_jobs.front());
    _jobs.pop_front();
    // Raised before Run, so a job that queues another cannot start it alongside itself.
    _running = true;
    Run(std::move(job)).Forget();
}

Platform::CTask<> CSceneLoadingTasksBuffer::Run(CJob job)
{
    {
        // A failed job is logged and must not keep the queue blocked.
        Platform::CScopeGuard next(
            [this]
            {
                _running = false;
                TryRunNext();
            });
        try
        {
            co_await job();
        }
        catch (const Platform::CTaskCancelled&)
        {
            // Cancellation is passed on instead of being logged as a failure.
            throw;
        }
        catch (...)
        {
            Platform::LogCurrentException("a scene loading job failed");
        }
    }
}

} // namespace Morvik
