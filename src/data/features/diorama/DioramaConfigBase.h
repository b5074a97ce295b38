#pragma once

#include "data/features/diorama/DioramaTownConfig.h"

#include <deque>
#include <vector>

namespace ServerData
{

/// The town-building table: towns in build order, the reward-slot thresholds that every town shares (fractions of a
/// town's total cost), and the build currency a mission grants.
class CDioramaConfigBase
{
public:
    virtual ~CDioramaConfigBase() = default;

    /// A deque, so that a town returned by AddTown stays valid while later towns are added.
    const std::deque<CDioramaTownConfig>& Towns() const { return _towns; }
    const std::vector<float>& RewardSlots() const { return _rewardSlots; }
    int BuildCurrencyPerMission() const { return _buildCurrencyPerMission; }

    /// Throws std::out_of_range for a town the table does not hold.
    const CDioramaTownConfig& GetTown(EDioramaTownId townId) const;
    /// The investment in a town that unlocks a slot. Throws std::out_of_range for a slot without a threshold.
    int GetRewardThresholdInvested(EDioramaTownId townId, int slotIndex) const;

    void SetBuildCurrencyPerMission(int amount) { _buildCurrencyPerMission = amount; }
    void SetRewardSlots(std::vector<float> progressThresholds) { _rewardSlots = std::move(progressThresholds); }
    /// Throws std::invalid_argument for None.
    CDioramaTownConfig& AddTown(EDioramaTownId townId);

    /// Checks a filled table and throws std::logic_error at the first rule it breaks.
    void Validate() const;

private:
    void ValidateRewardSlots() const;
    void ValidateTown(const CDioramaTownConfig& town) const;

    std::deque<CDioramaTownConfig> _towns;
    std::vector<float> _rewardSlots;
    int _buildCurrencyPerMission = 0;
};

} // namespace ServerData
