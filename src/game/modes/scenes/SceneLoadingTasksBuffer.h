#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/tasks/Task.h"

#include <deque>
#include <functional>

namespace Morvik
{

/// Runs the connecting-scene jobs strictly one after another, in the order they were queued. A job that fails is
/// logged and the next one runs.
class CSceneLoadingTasksBuffer final : public Platform::CLifetimeOwner
{
public:
    using CJob = std::function<Platform::CTask<>()>;

    void Enqueue(CJob job);
    bool IsRunning() const { return _running; }
    std::size_t Pending() const { return _jobs.size(); }

private:
    void TryRunNext();
    Platform::CTask<> Run(CJob job);

    std::deque<CJob> _jobs;
    bool _running = false;
};

} // namespace Morvik
