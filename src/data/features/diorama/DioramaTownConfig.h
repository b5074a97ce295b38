#pragma once

#include "data/features/diorama/DioramaParts.h"
#include "data/features/diorama/DioramaRewardConfig.h"

#include <vector>

namespace ServerData
{

/// One town of town building: its parts in build order with their costs, and one reward per reward slot.
class CDioramaTownConfig
{
public:
    struct SDioramaPartConfig
    {
        int PartId = 0; // the value in the town's part enumeration
        int Cost = 0;
    };

    /// How far the investment has filled one part.
    struct SDioramaPartState
    {
        int Invested = 0;
        int PartId = 0;
        int Cost = 0;

        bool IsCompleted() const { return Invested >= Cost; }
        float Fraction() const { return static_cast<float>(Invested) / static_cast<float>(Cost); }
    };

    explicit CDioramaTownConfig(EDioramaTownId townId) : _townId(townId) {}

    EDioramaTownId TownId() const { return _townId; }
    const std::vector<SDioramaPartConfig>& Parts() const { return _parts; }
    const std::vector<CDioramaRewardConfig>& Rewards() const { return _rewards; }

    /// Throws std::invalid_argument for a part of another town's enumeration or a cost below 1.
    CDioramaTownConfig& AddPart(SDioramaPart part, int cost);
    CDioramaTownConfig& AddCurrencyReward(std::shared_ptr<CConsumableValueEntity> reward);
    CDioramaTownConfig& AddPerkReward(EPerkId targetPerk, std::shared_ptr<CConsumableValueEntity> fallbackReward);

    /// Throws std::out_of_range for a slot the town has no reward for.
    const CDioramaRewardConfig& GetReward(int slotIndex) const;
    int GetTotalCost() const;
    bool IsCompleted(int invested) const { return invested >= GetTotalCost(); }
    float GetProgress(int invested) const;
    /// The investment fills the parts one after another in build order.
    std::vector<SDioramaPartState> GetPartStates(int invested) const;
    /// Throws std::out_of_range when the town's name has no part enumeration.
    const CDioramaPartEnum& GetPartEnumType() const;

private:
    EDioramaTownId _townId;
    std::vector<SDioramaPartConfig> _parts;
    std::vector<CDioramaRewardConfig> _rewards;
};

} // namespace ServerData
