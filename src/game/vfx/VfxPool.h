#pragma once

#include "engine/lifecycle/OrvaneInstantiator.h"
#include "engine/pools/BundledPoolsCollection.h"
#include "game/vfx/VfxId.h"
#include "game/vfx/Visual.h"

#include <vector>

namespace Morvik
{

/// The visual effects by id, each pool made from its bundled template when first asked.
// PENDING: live-event template overrides are to come with the live events' resource configs.
class CVfxPool final : public OrvaneEngine::CBundledPoolsCollection<EVfxId, CVisual>
{
public:
    /// The configured ids, in list order.
    std::vector<EVfxId> GetAllEffects() const;
};

} // namespace Morvik
