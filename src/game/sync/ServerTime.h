#pragma once

#include <cstdint>

namespace OrvaneEngine
{
class IEventBus;
}

namespace Morvik
{

/// The server's clock, known once the connect answer has given it.
class IServerTime
{
public:
    virtual ~IServerTime() = default;

    virtual bool IsInitialized() const = 0;
    /// The server clock in Unix milliseconds; meaningful only once initialized.
    virtual std::int64_t GetTimestampInMs() const = 0;
};

/// The server clock: the server's time at the connect answer, advanced by the device clock since then, so that a
/// stepped device clock steps it too.
// PENDING: the next day-refresh time and its midnight reset are to come with the server client.
class CServerTime final : public IServerTime
{
public:
    explicit CServerTime(OrvaneEngine::IEventBus& eventBus) : _eventBus(eventBus) {}

    /// Sets the clock and announces it with CServerTimeInitializedSignal.
    void Init(std::int64_t serverTimeInMs);

    bool IsInitialized() const override { return _initialized; }
    /// The largest 64-bit value before Init.
    std::int64_t GetTimestampInMs() const override;

private:
    OrvaneEngine::IEventBus& _eventBus;
    bool _initialized = false;
    std::int64_t _serverTimeAtInit = 0;
    std::int64_t _deviceTimeAtInit = 0;
};

} // namespace Morvik
