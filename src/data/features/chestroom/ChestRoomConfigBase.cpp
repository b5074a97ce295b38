/*
 * Stores the chest-room table in one Init call and answers lookups by open order and by the count
 * of watched ads.
 */
#include "data/features/chestroom/ChestRoomConfigBase.h"

#include "platform/core/text/Format.h"
#include "data/values/IValueEntity.h"

namespace ServerData
{

void CChestRoomConfigBase::Init(Platform::COrderedMap<int, CChestSlotConfig> currencySlots, CChestBestPrizeSlotConfig bestPrizeSlot,
                                int requiredKeys, std::vector<int> adKeyRewards)
{
    _currencySlots = std::move(currencySlots);
    _bestPrizeSlot = std::move(bestPrizeSlot);
    _requiredKeys = requiredKeys;
    _adKeyRewards = std::move(adKeyRewards);
}

int CChestRoomConfigBase::GetMultiplier(int openOrder) const
{
    // The best-prize order has no entry among the currency chests, so it must be told apart before
    // GetCurrencySlot, which would throw for it.
    return IsBestPrizeSlot(openOrder) ? _bestPrizeSlot.Multiplier : GetCurrencySlot(openOrder).Multiplier;
}

const CChestSlotConfig& CChestRoomConfigBase::GetCurrencySlot(int openOrder) const
{
    if (const auto* slot = _currencySlots.Find(openOrder))
    {
        return *slot;
    }
    throw std::out_of_range(Platform::Format("No currency chest slot configured for open order {0}", openOrder));
}

int CChestRoomConfigBase::GetAdKeyReward(int watchedAdsCount) const
{
    if (_adKeyRewards.empty())
    {
        throw std::out_of_range("No ad key rewards configured for the chest room");
    }
    int last = static_cast<int>(_adKeyRewards.size()) - 1;
    // With rewards 3, 1, 1, 1, count 0 gives 3 and count 7 is held at index 3. A negative count
    // becomes a huge index, which at() rejects.
    return _adKeyRewards.at(static_cast<std::size_t>(std::min(watchedAdsCount, last)));
}

} // namespace ServerData
