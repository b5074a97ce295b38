#pragma once

#include "data/features/diorama/DioramaParts.h"

#include <vector>

namespace Morvik
{

/// How far the player has built one town: the build currency poured in and the reward slots claimed.
class CDioramaTownProgress final
{
public:
    CDioramaTownProgress(ServerData::EDioramaTownId townId, int slotCount);
    /// Keeps the first saved flags up to the slot count; missing ones are not claimed.
    CDioramaTownProgress(ServerData::EDioramaTownId townId, const std::vector<bool>& savedClaimedRewards, int slotCount, int invested);

    ServerData::EDioramaTownId TownId() const { return _townId; }
    int Invested() const { return _invested; }
    /// Throws std::invalid_argument below 1.
    void AddInvested(int amount);
    /// False for a slot the town does not have.
    bool IsRewardClaimed(int slot) const;
    /// Throws std::out_of_range for a slot the town does not have.
    void MarkRewardClaimed(int slot);
    const std::vector<bool>& ClaimedRewards() const { return _claimedRewards; }
    std::vector<bool> GetClaimedRewardsCopy() const { return _claimedRewards; }

private:
    ServerData::EDioramaTownId _townId;
    std::vector<bool> _claimedRewards;
    int _invested = 0;
};

} // namespace Morvik
