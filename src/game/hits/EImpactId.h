#pragma once

#include "platform/core/text/EnumNames.h"

namespace Morvik
{

/// The surface a bullet met, which picks the impact effect (6 is not used).
enum class EImpactId : int
{
    None = 0,
    Metal = 1,
    Concrete = 2,
    Dirt = 3,
    Flesh = 4,
    Wood = 5,
    Cloth = 7,
    Glass = 8,
    Headshot = 9,
    Sand = 10,
    Water = 11,
    FleshWithoutCollision = 12,
    Rope = 13,
};
ENUM_NAMES(EImpactId, None, Metal, Concrete, Dirt, Flesh, Wood, Cloth, Glass, Headshot, Sand, Water, FleshWithoutCollision, Rope)

} // namespace Morvik
