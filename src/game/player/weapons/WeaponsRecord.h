#pragma once

#include "data/weapons/EWeaponId.h"
#include "data/weapons/EWeaponPartType.h"

#include <optional>
#include <vector>

namespace Morvik
{

/// One part of an owned weapon at its upgrade level.
struct CWeaponPart
{
    ServerData::EWeaponPartType Type = ServerData::EWeaponPartType::None;
    /// 1 is not upgraded.
    int Level = 1;
    /// The number of upgrade steps: the highest level is MaxLevel + 1.
    int MaxLevel = 0;
};

/// The stored form of a part.
using SWeaponPartRecord = CWeaponPart;

/// The stored form of one owned weapon.
struct SWeaponRecord
{
    ServerData::EWeaponId Id = ServerData::EWeaponId::None;
    /// The display tier; 0 when it was not known.
    int Tier = 0;
    std::vector<SWeaponPartRecord> Parts;
};

/// The stored form of the player's weapons.
struct SWeaponsRecord
{
    /// Absent leaves the owned list as it is.
    std::optional<std::vector<SWeaponRecord>> Weapons;
    std::vector<ServerData::EWeaponId> ShownTryGunOffersForChapter;
    ServerData::EWeaponId EquippedWeaponId = ServerData::EWeaponId::None;
    int EquippedWeaponTier = 0;
    /// From the local save (repaired at once) rather than from the server (repaired after the whole player).
    bool IsLocalSave = true;
};

} // namespace Morvik
