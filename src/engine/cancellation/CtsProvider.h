#pragma once

#include "platform/core/tasks/Cancellation.h"

#include <memory>

namespace OrvaneEngine
{

/// Where a component gets the cancellation token of its scope: the running game, a game mode or one object.
class ICtsProvider
{
public:
    virtual ~ICtsProvider() = default;

    /// The scope's current token; it reports cancellation once the scope ends or is reset.
    virtual Platform::CCancellationToken Token() const = 0;
    /// A new source linked to Token: cancelled with the scope, or alone by its caller, who owns it.
    virtual std::unique_ptr<Platform::CCancellationSource> GetNewLinkedCts() = 0;
};

} // namespace OrvaneEngine
