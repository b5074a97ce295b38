#pragma once

#include "platform/core/text/EnumNames.h"

namespace OrvaneEngine
{
struct IEventBusSignal;
}

namespace ServerData
{
enum class ETutorialType : int;
}

namespace Morvik
{

/// Where a tutorial stands: not started (or cancelled), guiding the player, or completed in this run or an
/// earlier one.
enum class ETutorialStateId : int
{
    None = 0,
    NotStarted = 1,
    Running = 2,
    Finished = 3,
};
ENUM_NAMES(ETutorialStateId, None, NotStarted, Running, Finished)

/// One tutorial as the tutorial manager sees it. The trigger signal handed in is the bus signal that asked;
/// it may be null.
class ITutorialProcess
{
public:
    virtual ~ITutorialProcess() = default;

    virtual ETutorialStateId State() const = 0;
    virtual ServerData::ETutorialType Type() const = 0;
    /// Lower starts first.
    virtual int Priority() const = 0;
    virtual void Start() = 0;
    virtual bool CanBeStarted(const OrvaneEngine::IEventBusSignal* signal) = 0;
    /// Cancels the process when it accepts the cancel for this signal; answers whether it did.
    virtual bool TryCancelProgress(const OrvaneEngine::IEventBusSignal* signal) = 0;
    /// Takes Finished or NotStarted from the player's stored progress.
    virtual void RefreshState() = 0;
};

} // namespace Morvik
