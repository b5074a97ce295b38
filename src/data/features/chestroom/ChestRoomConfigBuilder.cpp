/*
 * Collects a chest-room table through chained calls and copies it into a config at the end. The
 * chain is stateful: AddSlot and AddBestPrizeSlot choose the chest that WithMultiplier changes
 * next. The private accessors throw when a chest is filled before it was started.
 */
#include "data/features/chestroom/ChestRoomConfigBuilder.h"

namespace ServerData
{

CChestRoomConfigBuilder& CChestRoomConfigBuilder::WithRequiredKeys(int requiredKeys)
{
    _requiredKeys = requiredKeys;
    return *this;
}

CChestRoomConfigBuilder& CChestRoomConfigBuilder::WithAdKeyRewards(std::vector<int> adKeyRewards)
{
    _adKeyRewards = std::move(adKeyRewards);
    return *this;
}

CChestRoomConfigBuilder& CChestRoomConfigBuilder::AddSlot()
{
    // Counting up first gives the first chest order 1 and leaves 0 to mean that no chest was
    // started, which CurrentSlot relies on.
    ++_chestSlotIndex;
    _currencySlots.Insert(_chestSlotIndex, CChestSlotConfig());
    _isBestPrizeSlotContext = false;
    return *this;
}

CChestRoomConfigBuilder& CChestRoomConfigBuilder::AddVariant(EValueEntity type, int minCount, int maxCount, float weight)
{
    // Variants go to the latest currency chest, even after AddBestPrizeSlot.
    CurrentSlot().Variants.push_back({type, minCount, maxCount, weight});
    return *this;
}

CChestRoomConfigBuilder& CChestRoomConfigBuilder::WithMultiplier(int multiplier)
{
    (_isBestPrizeSlotContext ? BestPrizeSlot().Multiplier : CurrentSlot().Multiplier) = multiplier;
    return *this;
}

CChestRoomConfigBuilder& CChestRoomConfigBuilder::AddBestPrizeSlot()
{
    // An earlier best-prize chest loses its prizes, fallback and multiplier here.
    _bestPrizeSlot.emplace();
    _isBestPrizeSlotContext = true;
    return *this;
}

CChestRoomConfigBuilder& CChestRoomConfigBuilder::AddCyclingPrize(std::shared_ptr<IValueEntity> prize)
{
    BestPrizeSlot().CyclingPrize = std::move(prize);
    return *this;
}

CChestRoomConfigBuilder& CChestRoomConfigBuilder::AddOneTimePrize(std::shared_ptr<IValueEntity> prize)
{
    BestPrizeSlot().OneTimePrizes.push_back(std::move(prize));
    return *this;
}

CChestRoomConfigBuilder& CChestRoomConfigBuilder::WithFallback(std::shared_ptr<IValueEntity> fallback)
{
    BestPrizeSlot().Fallback = std::move(fallback);
    return *this;
}

void CChestRoomConfigBuilder::Build(CChestRoomConfigBase& config)
{
    // Members are copied, not moved, so the builder keeps its table after the call. Without
    // AddBestPrizeSlot, the config gets a best-prize chest with multiplier 1 and no prizes.
    config.Init(_currencySlots, _bestPrizeSlot.value_or(CChestBestPrizeSlotConfig()), _requiredKeys, _adKeyRewards);
}

CChestSlotConfig& CChestRoomConfigBuilder::CurrentSlot()
{
    if (_chestSlotIndex == 0)
    {
        throw std::logic_error("AddSlot must be called before filling a currency chest");
    }
    return _currencySlots.At(_chestSlotIndex);
}

CChestBestPrizeSlotConfig& CChestRoomConfigBuilder::BestPrizeSlot()
{
    if (!_bestPrizeSlot)
    {
        throw std::logic_error("AddBestPrizeSlot must be called before filling the best-prize chest");
    }
    return *_bestPrizeSlot;
}

} // namespace ServerData
