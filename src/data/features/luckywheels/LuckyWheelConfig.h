#pragma once

#include "data/values/IBonusValue.h"

#include <memory>
#include <vector>

namespace ServerData
{

/// A prize of a wheel: the bonus values it grants together.
using CLuckyWheelPrize = std::vector<std::shared_ptr<IBonusValue>>;

/// One lucky wheel: weighted prizes in insertion order, and the scripted prizes that fix the first spins.
class CLuckyWheelConfig
{
public:
    struct SPrizeChance
    {
        CLuckyWheelPrize Prize;
        float Chance = 0.0f;
    };

    /// Throws std::invalid_argument for a prize of the very same bonus objects added before.
    void AddBonus(float chance, CLuckyWheelPrize bonusValue);
    /// Resolves each id to the first bonus of that id over the prizes added so far (null when none has it), so a
    /// scripted prize shares the wheel's bonus objects and must come after the prizes it names.
    void AddScriptedBonus(const std::vector<EBonusValueId>& bonusValue);

    const std::vector<SPrizeChance>& BonusChanceMap() const { return _bonusChanceMap; }
    const std::vector<CLuckyWheelPrize>& ScriptedBonusMap() const { return _scriptedBonusMap; }

private:
    std::shared_ptr<IBonusValue> FindBonus(EBonusValueId id) const;

    std::vector<SPrizeChance> _bonusChanceMap;
    std::vector<CLuckyWheelPrize> _scriptedBonusMap;
};

} // namespace ServerData
