#pragma once

#include "game/results/PlayerResultsData.h"

#include <string>
#include <vector>

namespace ServerData
{
enum class EPlayStyleId : int;
}

namespace Morvik
{

/// The feats that earn extra soft currency at a mission's end.
enum class EMissionFeat : int
{
    LongShot = 0,
    Injury = 1,
    ExplosiveKill = 2,
    DriverKill = 3,
    MovingTargetHit = 4,
    HeadshotHit = 5,
};

/// What the mission's results read from the economy, the campaign and the player: the base rewards of the current
/// mission, the value of a feat, and the play-style choice.
class IMissionRewardsSource
{
public:
    virtual ~IMissionRewardsSource() = default;
    virtual SBaseMissionRewards GetBaseMissionRewards() const = 0;
    /// The town-building currency of a mission, when it gives any.
    virtual CRewardEntity GetTownBuildingReward() const = 0;
    /// The premium subscription's soft currency on top of a level reward: a count of 0 without the subscription.
    virtual CRewardEntity GetSubscriptionReward(const CRewardEntity& levelReward) const = 0;
    /// Soft currency for a feat done count times (0 gives none).
    virtual CRewardEntity GetExtraReward(EMissionFeat feat, int count) const = 0;
    virtual bool IsPlayStyleUnlocked() const = 0;
    /// The fraction of each play style: the remote list when it fits the configured styles, else the configured ones.
    virtual std::vector<std::pair<ServerData::EPlayStyleId, float>> PlayStyleFractions() const = 0;
    virtual ServerData::EPlayStyleId SelectAndRecordPlayStyle(const std::vector<ServerData::EPlayStyleId>& triggered) = 0;
};

} // namespace Morvik
