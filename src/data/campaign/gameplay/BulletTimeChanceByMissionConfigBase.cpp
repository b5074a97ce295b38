#include "data/campaign/gameplay/BulletTimeChanceByMissionConfigBase.h"

#include <algorithm>

namespace ServerData
{

void CBulletTimeChanceByMissionConfigBase::AddBulletTimeChance(int passedMissions, float firstHeadshotKillChance, float lastKillChance,
                                                               float headshotKillChance, float killChance)
{
    _chances.emplace_back(passedMissions, CBulletTimeChanceConfig{firstHeadshotKillChance, lastKillChance, headshotKillChance, killChance});
}

void CBulletTimeChanceByMissionConfigBase::SortConfig()
{
    std::ranges::stable_sort(_chances, {}, &std::pair<int, CBulletTimeChanceConfig>::first);
}

const CBulletTimeChanceConfig* CBulletTimeChanceByMissionConfigBase::GetBulletTimeChance(int passedMissions) const
{
    const CBulletTimeChanceConfig* chances = nullptr;
    for (const auto& [threshold, config] : _chances)
    {
        if (threshold > passedMissions)
        {
            break;
        }
        chances = &config;
    }
    return chances;
}

} // namespace ServerData
