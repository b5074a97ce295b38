#pragma once

#include "data/weapons/WeaponTierConfigBase.h"

namespace ServerData
{

/// The shipped parts tables of tiers 1 to 30: barrel, magazine, body, scope, ammunition and stock, one stat
/// each.
class CWeaponTierConfig final : public CWeaponTierConfigBase
{
public:
    /// The upgrade steps per part before tiers had their own counts.
    static constexpr int OldUpgradeCount = 5;

    CWeaponTierConfig();
};

} // namespace ServerData
