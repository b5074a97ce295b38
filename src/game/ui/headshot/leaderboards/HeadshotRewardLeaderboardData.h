#pragma once

#include "platform/core/lifetime/Ref.h"
#include "engine/pooledview/IPooledViewDataItem.h"

#include <memory>
#include <string>
#include <vector>

namespace ServerData
{
class IValueEntity;
}

namespace Morvik
{

class CHeadshotRewardsLeaderboardPanel;

/// One row of the headshot event's rewards leaderboard: the rank, its share of the prize pool and what it wins, the
/// avatar and the headshots.
class CHeadshotRewardLeaderboardData final : public OrvaneEngine::IPooledViewDataItem
{
public:
    CHeadshotRewardLeaderboardData(int position, float percent, std::string userAvatar, bool isPlayer,
                                   std::vector<std::shared_ptr<ServerData::IValueEntity>> rewards, int countKills,
                                   Platform::CRef<CHeadshotRewardsLeaderboardPanel> parent)
        : Position(position),
          Percent(percent),
          IsPlayer(isPlayer),
          UserAvatar(std::move(userAvatar)),
          Rewards(std::move(rewards)),
          CountKills(countKills),
          Parent(std::move(parent))
    {
    }

    const int Position;
    /// The share of the prize pool, in percent.
    const float Percent;
    const bool IsPlayer;
    /// The avatar's sprite; empty for a row without one.
    const std::string UserAvatar;
    const std::vector<std::shared_ptr<ServerData::IValueEntity>> Rewards;
    const int CountKills;
    const Platform::CRef<CHeadshotRewardsLeaderboardPanel> Parent;
};

} // namespace Morvik
