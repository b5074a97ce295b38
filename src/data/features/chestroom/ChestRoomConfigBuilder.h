#pragma once

#include "data/features/chestroom/ChestRoomConfigBase.h"

namespace ServerData
{

/// Fills a chest-room table chest by chest: currency chests are numbered 1, 2, 3 ... in the order added, and the
/// best-prize chest comes after them.
class CChestRoomConfigBuilder
{
public:
    CChestRoomConfigBuilder& WithRequiredKeys(int requiredKeys);
    CChestRoomConfigBuilder& WithAdKeyRewards(std::vector<int> adKeyRewards);
    /// Starts the next currency chest and leaves the best-prize chest.
    CChestRoomConfigBuilder& AddSlot();
    /// Throws std::logic_error before the first AddSlot.
    CChestRoomConfigBuilder& AddVariant(EValueEntity type, int minCount, int maxCount, float weight);
    /// Applies to the best-prize chest while it is being filled, else to the current currency chest.
    CChestRoomConfigBuilder& WithMultiplier(int multiplier);
    /// Starts the best-prize chest, replacing an earlier one.
    CChestRoomConfigBuilder& AddBestPrizeSlot();
    // The prize operations throw std::logic_error before AddBestPrizeSlot.
    CChestRoomConfigBuilder& AddCyclingPrize(std::shared_ptr<IValueEntity> prize);
    CChestRoomConfigBuilder& AddOneTimePrize(std::shared_ptr<IValueEntity> prize);
    CChestRoomConfigBuilder& WithFallback(std::shared_ptr<IValueEntity> fallback);
    void Build(CChestRoomConfigBase& config);

private:
    CChestSlotConfig& CurrentSlot();
    CChestBestPrizeSlotConfig& BestPrizeSlot();

    Platform::COrderedMap<int, CChestSlotConfig> _currencySlots;
    std::optional<CChestBestPrizeSlotConfig> _bestPrizeSlot;
    std::vector<int> _adKeyRewards;
    bool _isBestPrizeSlotContext = false;
    int _chestSlotIndex = 0;
    int _requiredKeys = 0;
};

} // namespace ServerData
