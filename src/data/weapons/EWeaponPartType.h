#pragma once

#include "platform/core/text/EnumNames.h"

namespace ServerData
{

/// A part of a weapon, upgraded on its own.
enum class EWeaponPartType : int
{
    None = 0,
    Body = 1,
    Barrel = 2,
    Ammo = 3,
    Stock = 4,
    Scope = 5,
    Magazine = 6,
};

ENUM_NAMES(EWeaponPartType, None, Body, Barrel, Ammo, Stock, Scope, Magazine)

} // namespace ServerData
