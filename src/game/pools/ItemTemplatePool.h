#pragma once

#include "engine/pools/PooledObject.h"
#include "game/pools/PoolsCollectionWithOverrides.h"
#include "platform/core/EnumNames.h"

namespace Morvik
{

/// The explosive items a mission places, by kind and fuse.
enum class EItemTemplateId : int
{
    None = 0,
    GasTankExplosive_3s = 1,
    GasTankExplosive_10s = 2,
    BarrelExplosive_3s = 3,
    BarrelExplosive_10s = 4,
    LongGasTankExplosive_3s = 5,
    LongGasTankExplosive_10s = 6,
    GasCanisterExplosive_3s = 7,
    GasCanisterExplosive_10s = 8,
};
ENUM_NAMES(EItemTemplateId, None, GasTankExplosive_3s, GasTankExplosive_10s, BarrelExplosive_3s, BarrelExplosive_10s,
           LongGasTankExplosive_3s, LongGasTankExplosive_10s, GasCanisterExplosive_3s, GasCanisterExplosive_10s)

/// The mission items by id: the authored default templates, which a live event may replace.
class CItemTemplatePool final : public CPoolsColletionWithOverrides<EItemTemplateId, OrvaneEngine::CPooledObject>
{
};

} // namespace Morvik
