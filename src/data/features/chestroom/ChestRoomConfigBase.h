#pragma once

#include "platform/core/OrderedMap.h"
#include "data/values/EValueEntity.h"

#include <memory>
#include <vector>

namespace ServerData
{

class IValueEntity;

/// One possible content of a currency chest: an amount of a currency, both ends included, and its relative chance.
struct CChestRewardVariant
{
    EValueEntity Type = EValueEntity::None;
    int MinCount = 0;
    int MaxCount = 0;
    float Weight = 0.0f;
};

/// A currency chest of the chest room.
struct CChestSlotConfig
{
    std::vector<CChestRewardVariant> Variants;
    /// Shown by the chest room while this chest is the next to open.
    int Multiplier = 1;
};

/// The last chest: a cycling prize until the player owns it, then the one-time prizes in order, then the fallback.
struct CChestBestPrizeSlotConfig
{
    std::vector<std::shared_ptr<IValueEntity>> OneTimePrizes;
    std::shared_ptr<IValueEntity> CyclingPrize;
    std::shared_ptr<IValueEntity> Fallback;
    int Multiplier = 1;
};

/// The chest room's table: the keys that let the player in, the keys each watched ad grants, and the chests by
/// open order. Orders 1 to N are the currency chests; order N + 1 is the best-prize chest.
class CChestRoomConfigBase
{
public:
    virtual ~CChestRoomConfigBase() = default;

    void Init(Platform::COrderedMap<int, CChestSlotConfig> currencySlots, CChestBestPrizeSlotConfig bestPrizeSlot, int requiredKeys,
              std::vector<int> adKeyRewards);

    const CChestBestPrizeSlotConfig& BestPrizeSlot() const { return _bestPrizeSlot; }
    const std::vector<int>& AdKeyRewards() const { return _adKeyRewards; }
    int RequiredKeys() const { return _requiredKeys; }

    /// The currency chests and the best-prize chest.
    int GetCountChestSlots() const { return static_cast<int>(_currencySlots.Size()) + 1; }
    bool IsBestPrizeSlot(int openOrder) const { return openOrder == static_cast<int>(_currencySlots.Size()) + 1; }
    /// Throws std::out_of_range for an order that is no chest.
    int GetMultiplier(int openOrder) const;
    /// Throws std::out_of_range for an order without a currency chest, the best-prize order included.
    const CChestSlotConfig& GetCurrencySlot(int openOrder) const;
    /// Keys for the next ad, by the count already watched; past the list, every ad grants its last entry.
    /// Throws std::out_of_range when no rewards are configured or the count is negative.
    int GetAdKeyReward(int watchedAdsCount) const;

private:
    Platform::COrderedMap<int, CChestSlotConfig> _currencySlots;
    CChestBestPrizeSlotConfig _bestPrizeSlot;
    std::vector<int> _adKeyRewards;
    int _requiredKeys = 0;
};

} // namespace ServerData
