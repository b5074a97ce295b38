#pragma once

#include <memory>

namespace Morvik
{

class CHitRecord;

/// The one outgoing queue of the game-server client.
class IHitDispatcher
{
public:
    virtual ~IHitDispatcher() = default;

    /// Queues a record; safe from any thread.
    virtual void Enqueue(std::shared_ptr<const CHitRecord> record) = 0;
    /// Whether a group is in flight, answers wait for the main thread, or records wait to leave.
    virtual bool IsProcessingAnyData() const = 0;
    /// Whether the server is expected to lack the player's data: the session has expired, or expires within a
    /// minute, and the last successful group left before the server kept the player for good.
    virtual bool IsExpectingUserMissingFromDatabase() const = 0;
    /// Counts the session as expired.
    virtual void ExpireSessionTokenTimeout() = 0;
};

} // namespace Morvik
