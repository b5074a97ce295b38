/*
 * Stores the weighted prizes of one wheel and turns lists of bonus ids into scripted prizes by
 * looking them up among those stored.
 */
#include "data/features/luckywheels/LuckyWheelConfig.h"

#include <stdexcept>

namespace ServerData
{

void CLuckyWheelConfig::AddBonus(float chance, CLuckyWheelPrize bonusValue)
{
    for (const auto& entry : _bonusChanceMap)
    {
        // Vector equality compares the shared pointers in order, so two prizes built separately
        // from equal values both get in.
        if (entry.Prize == bonusValue)
        {
            throw std::invalid_argument("An item with the same key has already been added.");
        }
    }
    _bonusChanceMap.push_back({std::move(bonusValue), chance});
}

void CLuckyWheelConfig::AddScriptedBonus(const std::vector<EBonusValueId>& bonusValue)
{
    CLuckyWheelPrize prize;
    prize.reserve(bonusValue.size());
    for (auto id : bonusValue)
    {
        // An id that is not found still takes its place as null, so the prize keeps one entry per
        // id, in order.
        prize.push_back(FindBonus(id));
    }
    _scriptedBonusMap.push_back(std::move(prize));
}

std::shared_ptr<IBonusValue> CLuckyWheelConfig::FindBonus(EBonusValueId id) const
{
    for (const auto& entry : _bonusChanceMap)
    {
        for (const auto& bonus : entry.Prize)
        {
            if (bonus->Id() == id)
            {
                return bonus;
            }
        }
    }
    return nullptr;
}

} // namespace ServerData
