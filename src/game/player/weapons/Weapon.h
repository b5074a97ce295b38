#pragma once

#include "data/weapons/EWeaponId.h"
#include "data/weapons/EWeaponPartType.h"
#include "data/weapons/EWeaponRarity.h"
#include "data/weapons/EWeaponStatId.h"
#include "data/weapons/WeaponPartsConfig.h"
#include "game/player/weapons/WeaponsRecord.h"

#include <memory>
#include <utility>
#include <vector>

namespace OrvaneEngine
{
class IEventBus;
}

namespace ServerData
{
class CWeaponsConfigBase;
class IBonusValue;
} // namespace ServerData

namespace Morvik
{

/// One owned weapon at one display tier, with its parts. Its stats come from the table of its tier (capped at the
/// last content tier), its upgrade steps from the table of its content tier.
class CWeapon
{
public:
    using CRequirements = std::vector<std::pair<ServerData::EWeaponPartType, int>>;

    /// A part record with a max level of 0 is read as 5 steps.
    CWeapon(ServerData::EWeaponId id, int displayTier, int contentTier, std::vector<std::shared_ptr<ServerData::IBonusValue>> bonuses,
            const std::vector<SWeaponPartRecord>& parts, OrvaneEngine::IEventBus& eventBus,
            const ServerData::CWeaponsConfigBase& weaponsConfig);

    ServerData::EWeaponId Id() const { return _id; }
    /// The display tier.
    int Tier() const { return _tier; }
    const std::vector<std::shared_ptr<ServerData::IBonusValue>>& Bonuses() const { return _bonuses; }
    const std::vector<CWeaponPart>& Parts() const { return _parts; }
    ServerData::EWeaponRarity Rarity() const;

    /// The part of that type, appended at level 1 with the upgrade table's steps when missing.
    CWeaponPart& GetOrCreatePart(ServerData::EWeaponPartType type);
    /// One level up, announced with the part and its new level. The armory checks the limit and takes the payment.
    CWeaponPart& UpgradePart(ServerData::EWeaponPartType type);
    /// Raises each listed part to at least (upgrades required + 1).
    void UpgradeToMissionRequirements(const CRequirements& requirements);
    /// Carries each part's level over proportionally when the tables changed its number of steps.
    void TryFixUpgrades();
    /// Merges a stored record: higher levels win, missing parts are appended as stored.
    void Update(const std::vector<SWeaponPartRecord>& parts);

    bool HasUpgrades() const;
    int GetUpgradeCount() const;
    ServerData::CWeaponPartLevels GetWeaponPartLevels() const;
    float GetWeaponStatEffectiveValue(ServerData::EWeaponStatId stat) const;
    bool IsPartLevelReached(ServerData::EWeaponPartType type, int level) const;
    bool IsFullyUpgraded() const;

private:
    const CWeaponPart* FindPart(ServerData::EWeaponPartType type) const;
    const ServerData::CWeaponPartsConfig& StatsConfig() const;
    const ServerData::CWeaponPartsConfig& UpgradeConfig() const;
    int UpgradeCountOf(ServerData::EWeaponPartType type) const;

    ServerData::EWeaponId _id;
    int _tier;
    int _contentTier;
    std::vector<std::shared_ptr<ServerData::IBonusValue>> _bonuses;
    std::vector<CWeaponPart> _parts;
    OrvaneEngine::IEventBus& _eventBus;
    const ServerData::CWeaponsConfigBase& _weaponsConfig;
};

} // namespace Morvik
