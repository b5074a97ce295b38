#pragma once

#include "data/campaign/MissionId.h"
#include "data/weapons/EWeaponId.h"

#include <cstdint>
#include <set>
#include <span>
#include <utility>
#include <vector>

namespace ServerData
{
class CCharactersConfigBase;
class CMissionVariantConfig;
class CMissionVariants;
enum class ECharacterModelId : int;
enum class EVehicleId : std::int32_t;
} // namespace ServerData

namespace Morvik
{

class CResourceConfigs;

/// The character models and vehicles of a mission, in the order they are first met, without repeats.
struct SMissionEntities
{
    std::vector<ServerData::ECharacterModelId> CharacterModels;
    std::vector<ServerData::EVehicleId> Vehicles;
};

/// Reads a mission's level script for what it needs: the character models and vehicles to pool and their bundles,
/// the bundles of the weapons and scenes, and how many parachutes to prepare.
class CMissionBundleConverter final
{
public:
    CMissionBundleConverter(const ServerData::CCharactersConfigBase& charactersConfig, const CResourceConfigs& resourceConfigs,
                            const ServerData::CMissionVariants& missionVariants);

    SMissionEntities GetMissionEntities(ServerData::EMissionId missionId, ServerData::EMissionVariant missionVariant) const;
    /// The models and vehicles of one level script; the key drone is always among the vehicles.
    SMissionEntities GetMissionEntities(const ServerData::CMissionVariantConfig& variantConfig) const;
    std::set<std::int32_t> GetRequiredBundles(ServerData::EMissionId missionId, ServerData::EMissionVariant missionVariant,
                                              std::span<const ServerData::EWeaponId> weaponIds) const;
    std::set<std::int32_t> GetRequiredBundles(ServerData::EMissionId missionId, const SMissionEntities& entities,
                                              std::span<const ServerData::EWeaponId> weaponIds) const;
    int GetParachuteCount(ServerData::EMissionId missionId, ServerData::EMissionVariant missionVariant) const;
    static int GetParachuteCount(const ServerData::CMissionVariantConfig& variantConfig);

private:
    const ServerData::CCharactersConfigBase& _charactersConfig;
    const CResourceConfigs& _resourceConfigs;
    const ServerData::CMissionVariants& _missionVariants;
};

} // namespace Morvik
