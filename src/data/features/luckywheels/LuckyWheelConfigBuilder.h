#pragma once

#include "data/features/luckywheels/LuckyWheelsBaseConfig.h"

#include <optional>

namespace ServerData
{

/// Fills the wheels of every variant one wheel at a time.
class CLuckyWheelConfigBuilder
{
public:
    /// Both throw std::invalid_argument for a variant that already has a wheel of that kind.
    CLuckyWheelConfigBuilder& AddFreeLuckyWheelVariant(ELuckyWheelVariant variant);
    CLuckyWheelConfigBuilder& AddBoostedLuckyWheelVariant(ELuckyWheelVariant variant);
    /// Marks the percent bonuses of the prize as free exactly when the current wheel is a free wheel.
    /// Throws std::logic_error before the first wheel.
    CLuckyWheelConfigBuilder& AddBonus(float chance, CLuckyWheelPrize bonusValues);
    /// Throws std::logic_error before the first wheel.
    CLuckyWheelConfigBuilder& AddScriptedBonus(const std::vector<EBonusValueId>& bonusValues);
    void Build(CLuckyWheelsBaseConfig& config);

private:
    CLuckyWheelConfig& CurrentConfig();

    Platform::COrderedMap<ELuckyWheelVariant, CLuckyWheelConfig> _variantFreeBonusChanceMap;
    Platform::COrderedMap<ELuckyWheelVariant, CLuckyWheelConfig> _variantBoostedBonusChanceMap;
    std::optional<ELuckyWheelVariant> _currentVariant;
    bool _isFreeLuckyWheel = false;
};

} // namespace ServerData
