#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/tasks/Cancellation.h"
#include "platform/core/tasks/Task.h"
#include "engine/events/EventBus.h"

#include <concepts>
#include <functional>
#include <optional>

namespace OrvaneEngine
{

namespace Detail
{

/// The owner of a wait's subscription: it lives in the wait and ends with it, however the wait ends.
class CWaitScope final : public Platform::CLifetimeOwner
{
};

/// Polls once per frame at the update until ready() holds; a cancelled token is noticed at the next poll.
Platform::CTask<> PollUntil(std::function<bool()> ready, Platform::CCancellationToken token);

} // namespace Detail

/// Turns the next signal of a type into something a task can wait for. The bus delivers at once, but the wait
/// resumes at the next frame's poll, never inside the sender's Send. The wait's subscription is made on the bus
/// given and is gone when the wait ends, completed, cancelled or failed.
class CWaitForSignal final
{
public:
    CWaitForSignal() = delete;

    /// Completes at the first poll after a T was delivered, with the latest T delivered until then.
    template <Detail::Signal T>
        requires std::copy_constructible<T>
    static Platform::CTask<T> WaitForSignalAsync(IEventBus& eventBus, Platform::CCancellationToken token)
    {
        token.ThrowIfCancellationRequested();
        std::optional<T> latest;
        Detail::CWaitScope scope;
        eventBus.Subscribe<T>(scope, [&latest](const T& signal) { latest.emplace(signal); });
        co_await Detail::PollUntil([&latest] { return latest.has_value(); }, token);
        co_return std::move(*latest);
    }

    /// Completes at the first poll after a T for which the predicate held was delivered. The predicate runs inside
    /// the sender's Send, for every T until the wait ends; what it throws reaches that sender.
    template <Detail::Signal T, class F>
        requires std::predicate<F&, const T&>
    static Platform::CTask<> WaitForSignalAsync(F predicate, IEventBus& eventBus, Platform::CCancellationToken token)
    {
        token.ThrowIfCancellationRequested();
        bool seen = false;
        Detail::CWaitScope scope;
        eventBus.Subscribe<T>(scope,
                              [&seen, &predicate](const T& signal)
                              {
                                  if (predicate(signal))
                                  {
                                      seen = true;
                                  }
                              });
        co_await Detail::PollUntil([&seen] { return seen; }, token);
    }
};

} // namespace OrvaneEngine
