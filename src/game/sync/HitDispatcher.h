#pragma once

namespace Morvik
{

/// What the game asks of the queue that sends its hits.
class IHitDispatcher
{
public:
    virtual ~IHitDispatcher() = default;

    /// Whether the server is expected to lack the player's data: the last exchange is older than the server's
    /// session and the player was not yet kept for good then.
    virtual bool IsExpectingUserMissingFromDatabase() const = 0;
};

} // namespace Morvik
