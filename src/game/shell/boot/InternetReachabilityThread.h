#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/tasks/Cancellation.h"
#include "platform/core/tasks/Task.h"

#include <memory>

namespace OrvaneEngine
{
class ICtsProvider;
}

namespace Morvik
{

class CConnectionStatus;
struct CServerConfig;

/// The outcome of one internet wait: done once the internet was found reachable, never back.
class CInternetReachableTask final
{
public:
    explicit CInternetReachableTask(Platform::CCancellationToken token) : _token(std::move(token)) {}

    /// The running game's token when the wait began.
    const Platform::CCancellationToken& CancellationToken() const { return _token; }
    bool IsDone() const { return _isDone; }
    void SetDone() { _isDone = true; }
    /// Completes when IsDone, tested once per frame; cancelled by the task's token.
    Platform::CTask<> AwaitDone() const;

private:
    Platform::CCancellationToken _token;
    bool _isDone = false;
};

/// Waits for the internet for whoever asks it: checks, and while unreachable logs a warning and checks again every
/// 5 s of game time. Callers of one instance share its running wait.
class CInternetReachabilityThread final : public Platform::CLifetimeOwner
{
public:
    static constexpr double RetryDelayInSecs = 5.0;

    CInternetReachabilityThread(CConnectionStatus& connectionStatus, OrvaneEngine::ICtsProvider& ctsProvider,
                                const CServerConfig& serverConfig);

    /// The running wait's task, or a new task with a new wait.
    std::shared_ptr<CInternetReachableTask> GetInternetConnectionTask();

private:
    Platform::CTask<> WaitForConnectionAndRunAsync(std::shared_ptr<CInternetReachableTask> task);

    CConnectionStatus& _connectionStatus;
    OrvaneEngine::ICtsProvider& _ctsProvider;
    const CServerConfig& _serverConfig;
    std::shared_ptr<CInternetReachableTask> _processingTask;
};

} // namespace Morvik
