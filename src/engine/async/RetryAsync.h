#pragma once

#include "platform/core/tasks/Cancellation.h"
#include "platform/core/tasks/Task.h"

#include <exception>
#include <functional>

namespace OrvaneEngine
{

/// Runs an asynchronous action again after a failure that the caller accepts as passing, with a fixed pause between
/// attempts. The last failure, or one the predicate turns down, reaches the caller as the action threw it.
/// Cancellation is never retried. Pauses run on the unscaled clock, so a paused game does not stretch them.
class CRetryAsync final
{
public:
    using CShouldRetry = std::function<bool(const std::exception&)>;

    static Platform::CTask<> RetryAsync(std::function<Platform::CTask<>()> action, int maxAttempts, int retryDelayInMs,
                                        CShouldRetry shouldRetry);

    /// The token goes to every call of the action and to every pause.
    static Platform::CTask<int> RetryAsync(std::function<Platform::CTask<int>(Platform::CCancellationToken)> action, int maxAttempts,
                                           int retryDelayInMs, CShouldRetry shouldRetry, Platform::CCancellationToken ct);
};

} // namespace OrvaneEngine
