#pragma once

#include "platform/core/text/EnumNames.h"

namespace Morvik
{

/// Where a hit came from.
enum class EDamageSourceType : int
{
    None = 0,
    Player = 1,
    Explosion = 2,
    Agent = 3,
    DamageOverTime = 4,
    ExplosionAmmo = 5,
};
ENUM_NAMES(EDamageSourceType, None, Player, Explosion, Agent, DamageOverTime, ExplosionAmmo)

} // namespace Morvik
