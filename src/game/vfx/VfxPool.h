#pragma once

#include "engine/lifecycle/instantiation/OrvaneInstantiator.h"
#include "game/pools/PoolsCollectionWithOverrides.h"
#include "game/vfx/VfxId.h"
#include "game/vfx/Visual.h"

#include <vector>

namespace Morvik
{

/// The visual effects by id, each pool made from its bundled template when first asked; a live event may replace
/// the template of an id.
class CVfxPool final : public CPoolsColletionWithOverrides<EVfxId, CVisual>
{
public:
    /// The configured ids, in list order.
    std::vector<EVfxId> GetAllEffects() const;
};

} // namespace Morvik
