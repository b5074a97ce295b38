#pragma once

#include "platform/core/text/EnumNames.h"

namespace Morvik
{

/// The role an agent plays in its wave.
enum class EAgentType : int
{
    None = 0,
    Combatant = 1,
    Runaway = 2,
    Boss = 3,
    Driver = 4,
    Drone = 5,
    TargetKill = 6,
};
ENUM_NAMES(EAgentType, None, Combatant, Runaway, Boss, Driver, Drone, TargetKill)

} // namespace Morvik
