/*
 * Keeps the distinct part types in first-seen order and clamps tiers, so tier 0 reads table 1 and
 * tier 35 reads table 30.
 */
#include "data/weapons/WeaponTierConfigBase.h"

#include <algorithm>

namespace ServerData
{

void CWeaponTierConfigBase::SetWeaponPartTypes(std::span<const EWeaponPartType> types)
{
    _partTypes.clear();
    for (auto type : types)
    {
        if (std::find(_partTypes.begin(), _partTypes.end(), type) == _partTypes.end())
        {
            _partTypes.push_back(type);
        }
    }
}

int CWeaponTierConfigBase::GetClampedTier(int tier)
{
    return std::clamp(tier, 1, MaxTier);
}

} // namespace ServerData
