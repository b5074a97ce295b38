/*
 * Suspends a task until a condition holds; cancellation wins when the condition is met at the same
 * poll.
 */
#include "engine/events/WaitForSignal.h"

namespace OrvaneEngine::Detail
{

Platform::CTask<> PollUntil(std::function<bool()> ready, Platform::CCancellationToken token)
{
    co_await Platform::Until([&ready, &token] { return token.IsCancellationRequested() || ready(); });
    token.ThrowIfCancellationRequested();
}

} // namespace OrvaneEngine::Detail
