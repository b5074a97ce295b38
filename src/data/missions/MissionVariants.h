#pragma once

#include "platform/core/OrderedMap.h"
#include "data/missions/MissionVariant.h"

#include <memory>
#include <vector>

namespace ServerData
{

/// Finds a level script by level and variant. Every script runs once, when the registry is made at start.
class CMissionVariants final
{
public:
    CMissionVariants();
    ~CMissionVariants();
    CMissionVariants(const CMissionVariants&) = delete;
    CMissionVariants& operator=(const CMissionVariants&) = delete;

    /// Keeps a level's scripts under its id; a second one for the same level throws std::invalid_argument.
    void AddVariant(std::unique_ptr<CMissionVariant> variant);
    /// The levels that have a script, in the order they were added.
    std::vector<EMissionId> GetMissionIds() const { return _missions.Keys(); }
    /// The variant ids of a level in the order its script added them; empty for a level without a script.
    const std::vector<EMissionVariant>& GetVariantIdsForMissionOrEmpty(EMissionId missionId) const;
    /// Throws COrvaneException for a level without a script or a variant its script does not have.
    const CMissionVariantConfig& GetVariantConfig(EMissionId missionId, EMissionVariant variantId) const;

    /// Adds the proving grounds to the levels they are played on: variants no campaign mission plays, which show
    /// what the campaign's scripts never use (combat drones, target waves, runaways, wait points). Only the driver and
    /// the tests add them; the game itself knows the campaign's scripts alone. A second call throws
    /// std::invalid_argument, as any variant added twice does.
    void AddProvingGrounds();

private:
    Platform::COrderedMap<EMissionId, std::unique_ptr<CMissionVariant>> _missions;
};

} // namespace ServerData
