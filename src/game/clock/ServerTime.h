#pragma once

#include <atomic>
#include <cstdint>
#include <limits>

namespace OrvaneEngine
{
class IEventBus;
}

namespace Morvik
{

/// The server's clock, known once the connect answer has given it, and the server's next day change.
class IServerTime
{
public:
    virtual ~IServerTime() = default;

    /// Sets the clock and the next day change, and announces them with CServerTimeInitializedSignal.
    virtual void Init(std::int64_t serverTimeInMs, std::int64_t dayRefreshTimeInMs) = 0;
    virtual bool IsInitialized() const = 0;
    /// The server clock in Unix milliseconds; throws std::logic_error before Init, so a caller that can run before the
    /// first connect checks IsInitialized first.
    virtual std::int64_t GetTimestampInMs() const = 0;
    /// The server clock, or the largest 64-bit value before Init; never throws.
    std::int64_t GetCurrent() const { return IsInitialized() ? GetTimestampInMs() : std::numeric_limits<std::int64_t>::max(); }
    /// The server clock once known, else the device clock: for what a player offline since the start still sees
    /// or records on the server's clock, such as a countdown or the time of a claim.
    std::int64_t GetTimestampOrDeviceTimeInMs() const;
    /// The server's next day change in Unix milliseconds; throws std::logic_error before Init.
    virtual std::int64_t GetDayRefreshTimeInMs() const = 0;
    /// The day change has passed: the next one is a day later.
    virtual void OnMidnightReset() = 0;
};

/// The server clock: the server's time at the connect answer, advanced by the device clock since then, so that a
/// stepped device clock steps it too.
class CServerTime final : public IServerTime
{
public:
    static constexpr const char* NotInitializedMessage = "Server time is not initialized, client is offline";

    explicit CServerTime(OrvaneEngine::IEventBus& eventBus) : _eventBus(eventBus) {}

    void Init(std::int64_t serverTimeInMs, std::int64_t dayRefreshTimeInMs) override;
    /// Sets the clock alone; the day change is then the next UTC midnight after it.
    void Init(std::int64_t serverTimeInMs);

    bool IsInitialized() const override { return _initialized; }
    std::int64_t GetTimestampInMs() const override;
    std::int64_t GetDayRefreshTimeInMs() const override;
    void OnMidnightReset() override;

private:
    OrvaneEngine::IEventBus& _eventBus;
    // Atomic because the dispatcher's thread stamps each session request with the server clock.
    std::atomic<bool> _initialized = false;
    std::atomic<std::int64_t> _serverTimeAtInit = 0;
    std::atomic<std::int64_t> _deviceTimeAtInit = 0;
    std::int64_t _dayRefreshTimeInMs = 0;
};

} // namespace Morvik
