/*
 * Converts the saved weapons to and from JSON. ToJson and FromJson use the same SavedMembers
 * table, so writing and reading agree on keys and members.
 */
#include "game/player/weapons/SavedWeaponsData.h"

#include "game/player/SaveJson.h"

namespace Morvik
{

using Platform::CJson;
using SaveJson::SMember;

auto CSavedWeaponPart::SavedMembers()
{
    // A part without its level is at the first one, not upgraded.
    return std::tuple{SMember{"_Part", &CSavedWeaponPart::_part}, SMember{"_Level", &CSavedWeaponPart::_level, 1},
                      SMember{"_MaxLevel", &CSavedWeaponPart::_maxLevel}};
}

auto CSavedWeapon::SavedMembers()
{
    // The keys are the save format: after a renaming, values in existing saves would no longer be
    // found.
    return std::tuple{SMember{"_id", &CSavedWeapon::_id}, SMember{"_tier", &CSavedWeapon::_tier}, SMember{"_parts", &CSavedWeapon::_parts}};
}

// Defined above ToJson and FromJson because an auto return type is unknown until the body has been
// seen.
auto CSavedWeaponsData::SavedMembers()
{
    using Self = CSavedWeaponsData;
    return std::tuple{SMember{"_weapons", &Self::_weapons}, SMember{"_shownTryGunOffersForChapter", &Self::_shownTryGunOffersForChapter},
                      SMember{"_equippedWeaponId", &Self::_equippedWeaponId}, SMember{"_equippedWeaponTier", &Self::_equippedWeaponTier}};
}

CJson CSavedWeaponsData::ToJson() const
{
    return SaveJson::WriteMembers(*this, SavedMembers());
}

CSavedWeaponsData CSavedWeaponsData::FromJson(const CJson& json)
{
    return SaveJson::ReadMembers<CSavedWeaponsData>(json, SavedMembers());
}

} // namespace Morvik
