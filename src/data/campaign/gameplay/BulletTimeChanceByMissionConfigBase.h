#pragma once

#include <utility>
#include <vector>

namespace ServerData
{

/// The chances, from 0 to 1, that a kill of each kind plays the slow-motion kill camera.
struct CBulletTimeChanceConfig
{
    float FirstHeadshotKillBulletTimeChance = 0.0f;
    float LastKillBulletTimeChance = 0.0f;
    float HeadshotKillBulletTimeChance = 0.0f;
    float KillBulletTimeChance = 0.0f;
};

/// The kill-camera chances by the number of missions the player has passed: each row holds from its threshold on.
class CBulletTimeChanceByMissionConfigBase
{
public:
    virtual ~CBulletTimeChanceByMissionConfigBase() = default;

    void AddBulletTimeChance(int passedMissions, float firstHeadshotKillChance, float lastKillChance, float headshotKillChance,
                             float killChance);
    /// Puts the rows in ascending order of their threshold; a table calls it after its last row.
    void SortConfig();
    /// The chances of the last row whose threshold is at most the passed missions, or null below the first.
    const CBulletTimeChanceConfig* GetBulletTimeChance(int passedMissions) const;

private:
    std::vector<std::pair<int, CBulletTimeChanceConfig>> _chances;
};

} // namespace ServerData
