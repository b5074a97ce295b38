#pragma once

#include "platform/core/text/EnumNames.h"

namespace ServerData
{

/// How rare a weapon is; rarer weapons get stronger parts.
enum class EWeaponRarity : int
{
    None = 0,
    Common = 1,
    Rare = 2,
    Epic = 3,
    Legendary = 4,
    HeadshotEvent = 5,
    LiveEvent = 6,
    CrossPromo = 7,
};

ENUM_NAMES(EWeaponRarity, None, Common, Rare, Epic, Legendary, HeadshotEvent, LiveEvent, CrossPromo)

} // namespace ServerData
