#pragma once

#include "engine/events/EventBusSignal.h"

#include <memory>

namespace OrvaneEngine
{

/// What a restart carries to the listeners of the reset; the game's context says whether it is the daily one.
class IRestartGameContext
{
public:
    virtual ~IRestartGameContext() = default;
};

/// The running game is brought back to a clean state: by a restart (with its context) or an exit (without one).
/// Its listeners cancel the game's work, drop listeners of torn-down screens and tear the scenes down.
struct CResetGameSignal final : IEventBusSignal
{
    explicit CResetGameSignal(std::shared_ptr<const IRestartGameContext> context = nullptr) : Context(std::move(context)) {}

    std::shared_ptr<const IRestartGameContext> Context;
};

} // namespace OrvaneEngine
