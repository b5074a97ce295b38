/*
 * Walks the configured vehicle models and makes a pool for each one that is asked for, has its
 * model assigned and has no pool yet, so a requested id without a config is passed over without an
 * error.
 */
#include "game/vehicles/spawning/VehiclePool.h"

#include "platform/content/Template.h"
#include "engine/lifecycle/instantiation/OrvaneInstantiator.h"
#include "game/config/ModelResourceConfigs.h"
#include "game/config/ResourceConfigs.h"

namespace Morvik
{

void CVehiclePool::Prepare(const std::set<ServerData::EVehicleId>& vehicleIds)
{
    if (!_resourceConfigs)
    {
        throw std::logic_error("the vehicle pool is prepared before it was injected");
    }
    for (const auto& [id, config] : _resourceConfigs->VehicleModels)
    {
        if (vehicleIds.contains(id) && config.ModelLink.IsObjectAssigned() && !HasPool(id))
        {
            TryCreatePool(id, config.ModelLink);
        }
    }
}

REGISTER_COMPONENT(CVehiclePool);

} // namespace Morvik
