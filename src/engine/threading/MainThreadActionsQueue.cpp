/*
 * Collects callbacks from any thread and runs them one at a time on the main thread. AddAction and
 * TryTake change the deque under the mutex and mirror its size in an atomic, which Run and
 * HaveDataToProcess read without locking. Actions run outside the lock, so one may queue another.
 */
#include "engine/threading/MainThreadActionsQueue.h"

#include "engine/logging/EngineReadableException.h"
#include "engine/logging/LoggerExtensions.h"

namespace OrvaneEngine
{

CMainThreadActionsQueue::CMainThreadActionsQueue(ILogger& logger) : _logger(logger) {}

void CMainThreadActionsQueue::AddAction(std::function<void()> action)
{
    std::lock_guard lock(_mutex);
    _queuedActions.push_back(std::move(action));
    _queuedCount.store(_queuedActions.size(), std::memory_order_release);
}

bool CMainThreadActionsQueue::TryTake(std::function<void()>& action)
{
    std::lock_guard lock(_mutex);
    if (_queuedActions.empty())
    {
        return false;
    }
    action = std::move(_queuedActions.front());
    _queuedActions.pop_front();
    _queuedCount.store(_queuedActions.size(), std::memory_order_release);
    return true;
}

void CMainThreadActionsQueue::Run()
{
    // An empty queue costs one check a frame.
    if (_queuedCount.load(std::memory_order_acquire) == 0)
    {
        return;
    }
    std::function<void()> action;
    while (TryTake(action))
    {
        _isProcessing = true;
        try
        {
            action();
        }
        catch (const std::exception& error)
        {
            Logger::LogError(_logger, error);
        }
        catch (...)
        {
            Logger::LogError(_logger, CEngineReadableException(std::current_exception()));
        }
        // Frees the captures outside the lock. Left to the next TryTake, their destructors would
        // run under the mutex, and one that called AddAction would deadlock.
        action = nullptr;
    }
    _isProcessing = false;
}

// While the last action runs the count is already 0, so the flag keeps the answer true.
bool CMainThreadActionsQueue::HaveDataToProcess() const
{
    return _queuedCount.load(std::memory_order_acquire) != 0 || _isProcessing;
}

void CMainThreadActionsQueue::DropQueued()
{
    // Declared outside the locked block so that the captures are destroyed after the mutex is
    // released.
    std::deque<std::function<void()>> dropped;
    {
        std::lock_guard lock(_mutex);
        dropped.swap(_queuedActions);
        _queuedCount.store(0, std::memory_order_release);
    }
}

} // namespace OrvaneEngine
