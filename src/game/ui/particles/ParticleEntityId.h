#pragma once

#include "platform/core/text/EnumNames.h"

namespace Morvik
{

/// The kinds of flying particles, one module each. The values are those of the value entities of the same names, so
/// a request's entity id is used as a particle id as it stands.
enum class EParticleEntityId : int
{
    None = 0,
    HardCurrency = 1000,
    SoftCurrency = 1001,
    Energy = 1002,
    Star = 1003,
    SkipIts = 1004,
    EventPoint = 1005,
    CareerXp = 1007,
    BuildCurrency = 1008,
};
ENUM_NAMES(EParticleEntityId, None, HardCurrency, SoftCurrency, Energy, Star, SkipIts, EventPoint, CareerXp, BuildCurrency)

} // namespace Morvik
