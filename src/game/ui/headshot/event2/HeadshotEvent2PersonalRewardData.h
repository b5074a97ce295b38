#pragma once

#include "engine/pooledview/IPooledViewDataItem.h"

#include <memory>

namespace ServerData
{
class IValueEntity;
}

namespace Morvik
{

class CHeadshotManiaPersonalRewards;

/// One milestone of the headshot event's strip: its reward, the cumulative headshots it needs and how many of them
/// the player has made towards it.
class CHeadshotEvent2PersonalRewardData final : public OrvaneEngine::IPooledViewDataItem
{
public:
    CHeadshotEvent2PersonalRewardData(const CHeadshotManiaPersonalRewards& manager, int countPreviousKills,
                                      std::shared_ptr<ServerData::IValueEntity> reward, int currentCountKills, int maxCountKills, int tier,
                                      bool isLastTier)
        : _manager(&manager),
          _countPreviousKills(countPreviousKills),
          Reward(std::move(reward)),
          CurrentCountKills(currentCountKills),
          MaxCountKills(maxCountKills),
          Tier(tier),
          IsLastTier(isLastTier)
    {
    }

    const CHeadshotManiaPersonalRewards& Manager() const { return *_manager; }
    /// The cumulative headshots the tier before needs; 0 for the first tier.
    int CountPreviousKills() const { return _countPreviousKills; }
    /// Headshots between the previous tier's requirement and this one's; 0 or less for a milestone that needs no more
    /// than the one before it.
    int Span() const { return MaxCountKills - _countPreviousKills; }

private:
    const CHeadshotManiaPersonalRewards* _manager;
    int _countPreviousKills;

public:
    /// The reward as configured, before the player's scaling.
    std::shared_ptr<ServerData::IValueEntity> Reward;
    int CurrentCountKills;
    int MaxCountKills;
    /// From 1.
    int Tier;
    bool IsLastTier;
};

} // namespace Morvik
