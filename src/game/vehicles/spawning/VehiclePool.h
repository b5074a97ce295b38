#pragma once

#include "platform/core/lifetime/ServiceRef.h"
#include "engine/pools/BundledPoolsCollection.h"
#include "data/missions/MissionScriptIds.h"
#include "game/vehicles/VehicleModel.h"

#include <set>

namespace Morvik
{

class CResourceConfigs;

/// One pool of vehicle models per vehicle kind, made per mission for the kinds its waves bring.
class CVehiclePool final : public OrvaneEngine::CBundledPoolsCollection<ServerData::EVehicleId, CVehicleModel>
{
    using CBase = OrvaneEngine::CBundledPoolsCollection<ServerData::EVehicleId, CVehicleModel>;

public:
    void Inject(OrvaneEngine::OrvaneFramework::COrvaneInstantiator& instantiator, OrvaneEngine::IBundleManager& bundleManager,
                const CResourceConfigs& resourceConfigs)
    {
        CBase::Inject(instantiator, bundleManager);
        _resourceConfigs = &resourceConfigs;
    }

    /// Makes the pool of every kind in the set that has a model config, unless it exists already.
    void Prepare(const std::set<ServerData::EVehicleId>& vehicleIds);
    using CBase::HasPool;

private:
    Platform::CServiceRef<const CResourceConfigs> _resourceConfigs;
};

} // namespace Morvik
