/*
 * Runs a retry loop that nobody awaits and that reports through a shared task object.
 * GetInternetConnectionTask stores the task in _processingTask and starts the loop, which goes on
 * only while that field still holds its own task; callers learn the outcome by polling the task's
 * flag. However the loop ends, the field is cleared, so the next request begins a new check.
 */
#include "game/shell/boot/InternetReachabilityThread.h"

#include "platform/core/Log.h"
#include "engine/cancellation/CtsProvider.h"
#include "engine/events/WaitForSignal.h"
#include "game/config/ServerConfig.h"
#include "game/sync/connection/ConnectionStatus.h"

namespace Morvik
{

namespace InternetWaitDetail
{

Platform::CTask<> ScaledDelay(double seconds)
{
    co_await Platform::Delay(seconds);
}

} // namespace InternetWaitDetail

// The poll reads the flag through this object, so the caller must hold its shared_ptr until the
// wait ends.
Platform::CTask<> CInternetReachableTask::AwaitDone() const
{
    return OrvaneEngine::Detail::PollUntil([this] { return _isDone; }, _token);
}

CInternetReachabilityThread::CInternetReachabilityThread(CConnectionStatus& connectionStatus, OrvaneEngine::ICtsProvider& ctsProvider,
                                                         const CServerConfig& serverConfig)
    : _connectionStatus(connectionStatus), _ctsProvider(ctsProvider), _serverConfig(serverConfig)
{
}

std::shared_ptr<CInternetReachableTask> CInternetReachabilityThread::GetInternetConnectionTask()
{
    if (_processingTask)
    {
        return _processingTask;
    }
    // Set before the loop starts: the loop compares this field with its own task and would
    // otherwise stop at once.
    _processingTask = std::make_shared<CInternetReachableTask>(_ctsProvider.Token());
    WaitForConnectionAndRunAsync(_processingTask).Forget();
    return _processingTask;
}

Platform::CTask<> CInternetReachabilityThread::WaitForConnectionAndRunAsync(std::shared_ptr<CInternetReachableTask> task)
{
    const Platform::CCancellationToken token = task->CancellationToken();
    // A cancelled wait is not handed to the next caller: that one starts a wait of its own.
    Platform::CScopeGuard release(
        [this, task]
        {
            // A finishing wait may clear only its own entry, not one that has replaced it.
            if (_processingTask == task)
            {
                _processingTask.reset();
            }
        });
    while (_processingTask == task)
    {
        // ForceClientOffline short-circuits the check: the status is not queried and the wait goes
        // on.
        const bool reachable = !_serverConfig.ForceClientOffline() && co_await _connectionStatus.CheckConnectionAndTrySetStatusAsync(token);
        if (reachable)
        {
            task->SetDone();
            co_return;
        }
        Platform::LogWarning("[InternetReachability] Unable to communicate. No internet connection.");
        // Game time, so a stopped game clock stretches the wait.
        Platform::CTask<> pause = InternetWaitDetail::ScaledDelay(RetryDelayInSecs);
        co_await pause.CancelledBy(token);
    }
}

} // namespace Morvik
