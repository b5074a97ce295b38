#pragma once

#include "data/features/dailyrewards/DailyRewardsConfigBase.h"

namespace ServerData
{

/// The shipped seven-day calendar.
class CDailyRewardsConfig final : public CDailyRewardsConfigBase
{
public:
    /// Completed missions after which the calendar opens.
    static constexpr int UnlockAfterMission = 15;
    /// The weapon of day 2. The armory stops selling a weapon that the calendar gives, so this is never a tier's
    /// free or premium weapon but the rare weapon of tier 1, which the armory would otherwise sell for hard currency.
    static constexpr EValueEntity Day2Weapon = EValueEntity::AWM;

    CDailyRewardsConfig();
};

} // namespace ServerData
