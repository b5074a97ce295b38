/*
 * Keeps kill-camera chances in rows by passed missions and finds the row that applies. Rows may be
 * added in any order, but SortConfig has to run before the first lookup, which stops at the first
 * threshold that is too high.
 */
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
    // An insertion sort, so that rows of one threshold keep their order (the last of them wins).
    for (auto next = _chances.begin(); next != _chances.end(); ++next)
    {
        // Only the rows before next are sorted yet. With thresholds 0, 30, 10, the 10 finds its
        // place at 30 and is rotated in front of it.
        auto place =
            std::upper_bound(_chances.begin(), next, next->first, [](int threshold, const auto& row) { return threshold < row.first; });
        std::rotate(place, next, std::next(next));
    }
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
        // With thresholds 0 and 30, 29 missions give the first row and 30 the second. The pointer
        // leads into the table, so adding or sorting rows later can invalidate it or change what
        // it shows.
        chances = &config;
    }
    return chances;
}

} // namespace ServerData
