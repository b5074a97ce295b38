/*
 * Runs an action in a loop until it succeeds or its failure may not be tried again. A failure
 * either leaves by rethrow from the catch or falls through to the pause and the next turn. Both
 * overloads keep their count in the coroutine, so calls share nothing.
 */
#include "engine/async/RetryAsync.h"

namespace OrvaneEngine
{

using namespace Platform;

namespace RetryDetail
{

/// Whether a failure may be tried again; a predicate that throws turns it down, so the action's own error goes on.
bool Accepts(const CRetryAsync::CShouldRetry& shouldRetry, const std::exception& error)
{
    try
    {
        // An empty predicate accepts nothing, so the first failure is then final.
        return shouldRetry && shouldRetry(error);
    }
    catch (...)
    {
        return false;
    }
}

CTask<> Pause(int milliseconds)
{
    // Dividing by 1000.0 keeps fractions: 250 ms waits 0.25 s.
    co_await DelayUnscaled(static_cast<double>(milliseconds) / 1000.0);
}

} // namespace RetryDetail

CTask<> CRetryAsync::RetryAsync(std::function<CTask<>()> action, int maxAttempts, int retryDelayInMs, CShouldRetry shouldRetry)
{
    int attempts = 0;
    while (true)
    {
        ++attempts;
        try
        {
            co_await action();
            co_return;
        }
        catch (const CTaskCancelled&)
        {
            throw;
        }
        catch (const std::exception& error)
        {
            // With maxAttempts 3, failures 1 and 2 lead to a pause and the third is rethrown. At 1
            // or below the action still runs once.
            if (!RetryDetail::Accepts(shouldRetry, error) || attempts >= maxAttempts)
            {
                throw;
            }
        }
        // Waits outside the handler, since co_await is not allowed inside a catch.
        co_await RetryDetail::Pause(retryDelayInMs);
    }
}

CTask<int> CRetryAsync::RetryAsync(std::function<CTask<int>(CCancellationToken)> action, int maxAttempts, int retryDelayInMs,
                                   CShouldRetry shouldRetry, CCancellationToken ct)
{
    int attempts = 0;
    while (true)
    {
        ++attempts;
        try
        {
            co_return co_await action(ct);
        }
        catch (const CTaskCancelled&)
        {
            throw;
        }
        catch (const std::exception& error)
        {
            if (!RetryDetail::Accepts(shouldRetry, error) || attempts >= maxAttempts)
            {
                throw;
            }
        }
        auto pause = RetryDetail::Pause(retryDelayInMs);
        // Outside the try, so a cancellation thrown here goes straight to the caller.
        co_await pause.CancelledBy(ct);
    }
}

} // namespace OrvaneEngine
