#pragma once

#include "engine/events/EventBusSignal.h"
#include "game/messages/account/Time.h"

#include <memory>
#include <vector>

namespace ServerData
{
class IHit;
}

namespace Morvik
{

enum class EConnectionStatus : int;

/// The game server's answer to the connect request was applied.
struct CServerConnectResponseSignal final : OrvaneEngine::IEventBusSignal
{
};

/// The connection status changed; sent only on a change.
struct CConnectionStatusChangedSignal final : OrvaneEngine::IEventBusSignal
{
    explicit CConnectionStatusChangedSignal(EConnectionStatus status) : Status(status) {}

    EConnectionStatus Status;
};

/// The connection status was updated, changed or not.
struct CConnectionStatusRefreshSignal final : OrvaneEngine::IEventBusSignal
{
    explicit CConnectionStatusRefreshSignal(EConnectionStatus status) : Status(status) {}

    EConnectionStatus Status;
};

/// The hits of one server reply were applied.
struct CServerHitsProcessedSignal final : OrvaneEngine::IEventBusSignal
{
    explicit CServerHitsProcessedSignal(std::vector<std::shared_ptr<ServerData::IHit>> hits) : Hits(std::move(hits)) {}

    /// The first hit of the reply that is a THit, or null.
    template <class THit>
    std::shared_ptr<THit> GetHitOrDefault() const
    {
        for (const auto& hit : Hits)
        {
            if (auto typed = std::dynamic_pointer_cast<THit>(hit))
            {
                return typed;
            }
        }
        return nullptr;
    }

    std::vector<std::shared_ptr<ServerData::IHit>> Hits;
};

/// Every queued hit was processed.
struct CAllServerHitsProcessedSignal final : OrvaneEngine::IEventBusSignal
{
};

/// The player model applied the data of a processed server reply.
struct CModifiedDataSyncedSignal final : OrvaneEngine::IEventBusSignal
{
};

/// The server clock is known.
struct CServerTimeInitializedSignal final : OrvaneEngine::IEventBusSignal
{
};

/// Local midnight passed.
struct CLocalTimeMidnightSignal final : OrvaneEngine::IEventBusSignal
{
    explicit CLocalTimeMidnightSignal(STime midnightLocalTime) : MidnightLocalTime(midnightLocalTime) {}

    STime MidnightLocalTime;
};

/// Midnight of server time passed.
struct CServerTimeMidnightSignal final : OrvaneEngine::IEventBusSignal
{
    explicit CServerTimeMidnightSignal(STime midnightServerTime) : MidnightServerTime(midnightServerTime) {}

    STime MidnightServerTime;
};

} // namespace Morvik
