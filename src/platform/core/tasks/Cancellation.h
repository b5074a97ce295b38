#pragma once

#include "platform/core/tasks/Scheduler.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Platform
{

namespace Detail
{
struct SCancellationState;
}

/// Registration of a callback on a token; unregisters when it goes.
class CCancellationRegistration final
{
public:
    CCancellationRegistration() = default;
    CCancellationRegistration(std::weak_ptr<Detail::SCancellationState> state, std::uint64_t id) : _state(std::move(state)), _id(id) {}
    CCancellationRegistration(CCancellationRegistration&&) noexcept = default;
    CCancellationRegistration& operator=(CCancellationRegistration&& other) noexcept;
    ~CCancellationRegistration() { Reset(); }
    void Reset();
    /// Whether the token it listens to was cancelled, even while its callback still waits its turn.
    bool IsCancellationRequested() const;

private:
    std::weak_ptr<Detail::SCancellationState> _state;
    std::uint64_t _id = 0;
};

/// The observing side of a cancellation source, passed to long waits and requests.
/// A default token is never cancelled.
class CCancellationToken
{
public:
    CCancellationToken() = default;
    explicit CCancellationToken(std::shared_ptr<Detail::SCancellationState> state) : _state(std::move(state)) {}

    bool IsCancellationRequested() const;
    bool CanBeCancelled() const { return _state != nullptr; }
    /// Throws CTaskCancelled when cancellation was requested.
    void ThrowIfCancellationRequested() const;
    /// Calls the callback once when the token is cancelled (at once if it is already).
    [[nodiscard]] CCancellationRegistration Register(std::function<void()> callback) const;

    static CCancellationToken None() { return {}; }

private:
    std::shared_ptr<Detail::SCancellationState> _state;
};

/// Sends cancellation to its tokens. Linked sources are cancelled with any of their parents.
class CCancellationSource
{
public:
    CCancellationSource();
    CCancellationSource(const CCancellationSource&) = delete;
    CCancellationSource& operator=(const CCancellationSource&) = delete;
    CCancellationSource(CCancellationSource&&) noexcept = default;
    CCancellationSource& operator=(CCancellationSource&&) noexcept = default;
    ~CCancellationSource();

    static std::unique_ptr<CCancellationSource> CreateLinked(const std::vector<CCancellationToken>& parents);

    void Cancel();
    bool IsCancellationRequested() const;
    CCancellationToken Token() const;

private:
    static void CancelState(Detail::SCancellationState& state);

    std::shared_ptr<Detail::SCancellationState> _state;
    std::vector<CCancellationRegistration> _links;
};

} // namespace Platform
