#pragma once

#include "platform/core/text/EnumNames.h"

namespace ServerData
{

/// A stat of a weapon, summed over the parts that carry it.
enum class EWeaponStatId : int
{
    None = 0,
    Damage = 1,
    Stability = 2,
    Range = 3,
    Magazine = 4,
    Reload = 5,
    Velocity = 6,
};

ENUM_NAMES(EWeaponStatId, None, Damage, Stability, Range, Magazine, Reload, Velocity)

} // namespace ServerData
