#pragma once

#include <atomic>
#include <deque>
#include <functional>
#include <mutex>

namespace OrvaneEngine
{

class ILogger;

/// Hands work finished on another thread to the main thread: any thread adds, the main thread runs.
class IMainThreadActionsQueue
{
public:
    virtual ~IMainThreadActionsQueue() = default;

    /// Runs the queued actions in order on the calling (main) thread.
    virtual void Run() = 0;
    /// Queues an action; safe from any thread.
    virtual void AddAction(std::function<void()> action) = 0;
};

/// A thread-safe first-in first-out queue of actions for the main thread. One failing action is logged as an
/// error and the rest still run; actions added while Run runs are run by the same Run, after those before them.
class CMainThreadActionsQueue : public IMainThreadActionsQueue
{
public:
    explicit CMainThreadActionsQueue(ILogger& logger);
    CMainThreadActionsQueue(const CMainThreadActionsQueue&) = delete;
    CMainThreadActionsQueue& operator=(const CMainThreadActionsQueue&) = delete;

    void Run() override;
    void AddAction(std::function<void()> action) override;
    /// True while actions wait or one is running. Main thread only.
    bool HaveDataToProcess() const;

protected:
    /// Drops every waiting action without running it.
    void DropQueued();

private:
    bool TryTake(std::function<void()>& action);

    mutable std::mutex _mutex;
    std::deque<std::function<void()>> _queuedActions;
    std::atomic<std::size_t> _queuedCount{0};
    ILogger& _logger;
    bool _isProcessing = false;
};

} // namespace OrvaneEngine
