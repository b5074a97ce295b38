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
    /// The weapon of day 2. The armory stops selling a weapon that the calendar gives, so this must never be a
    /// tier's free or premium weapon: the tier's rare weapon of the first chapter, sold there for hard currency.
    static constexpr EValueEntity Day2Weapon = EValueEntity::AWM;

    CDailyRewardsConfig();
};

} // namespace ServerData
