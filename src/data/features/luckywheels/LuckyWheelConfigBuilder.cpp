/*
 * Collects free and boosted wheels in two maps and routes each prize to the wheel added last.
 * Adding a variant sets the free flag and the current variant, which together pick the wheel that
 * later prize calls fill, so a variant has to come first and Build last.
 */
#include "data/features/luckywheels/LuckyWheelConfigBuilder.h"

#include "data/values/PercentBonusValue.h"

namespace ServerData
{

CLuckyWheelConfigBuilder& CLuckyWheelConfigBuilder::AddFreeLuckyWheelVariant(ELuckyWheelVariant variant)
{
    _isFreeLuckyWheel = true;
    _variantFreeBonusChanceMap.Add(variant, CLuckyWheelConfig());
    _currentVariant = variant;
    return *this;
}

CLuckyWheelConfigBuilder& CLuckyWheelConfigBuilder::AddBoostedLuckyWheelVariant(ELuckyWheelVariant variant)
{
    _isFreeLuckyWheel = false;
    _variantBoostedBonusChanceMap.Add(variant, CLuckyWheelConfig());
    _currentVariant = variant;
    return *this;
}

CLuckyWheelConfigBuilder& CLuckyWheelConfigBuilder::AddBonus(float chance, CLuckyWheelPrize bonusValues)
{
    // Looking the wheel up first makes a call without a variant throw before any bonus is marked.
    auto& wheel = CurrentConfig();
    for (const auto& bonus : bonusValues)
    {
        if (auto percent = std::dynamic_pointer_cast<CPercentBonusValue>(bonus))
        {
            percent->SetIsFreeBonus(_isFreeLuckyWheel);
        }
    }
    wheel.AddBonus(chance, std::move(bonusValues));
    return *this;
}

CLuckyWheelConfigBuilder& CLuckyWheelConfigBuilder::AddScriptedBonus(const std::vector<EBonusValueId>& bonusValues)
{
    CurrentConfig().AddScriptedBonus(bonusValues);
    return *this;
}

void CLuckyWheelConfigBuilder::Build(CLuckyWheelsBaseConfig& config)
{
    // The maps are passed by copy, so the builder keeps its wheels, and wheels added later do not
    // reach this config.
    config.Init(_variantFreeBonusChanceMap, _variantBoostedBonusChanceMap);
}

CLuckyWheelConfig& CLuckyWheelConfigBuilder::CurrentConfig()
{
    if (!_currentVariant)
    {
        throw std::logic_error("A lucky wheel variant must be added before its prizes");
    }
    return (_isFreeLuckyWheel ? _variantFreeBonusChanceMap : _variantBoostedBonusChanceMap).At(*_currentVariant);
}

} // namespace ServerData
