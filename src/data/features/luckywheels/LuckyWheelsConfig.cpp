/*
 * Builds the wheel tables in the constructor: for each of two variants it adds a free wheel, then
 * a boosted one, through one builder that finally copies everything into this object. Small
 * helpers return the bonuses as IBonusValue pointers, so one prize can mix kinds. Scripted prizes
 * are named by id and resolved within their own wheel, which is why they follow the weighted
 * prizes in each chain.
 */
#include "data/features/luckywheels/LuckyWheelsConfig.h"

#include "data/features/luckywheels/LuckyWheelConfigBuilder.h"
#include "data/values/BonusValue.h"
#include "data/values/ConsumableValueEntity.h"
#include "data/values/CountBonusValue.h"
#include "data/values/PercentBonusValue.h"

namespace ServerData
{

namespace LuckyWheelsDetail
{

// The free flag is not set here; the builder sets it when the prize joins a wheel, because only
// then is the kind of wheel known.
std::shared_ptr<IBonusValue> Percent(EBonusValueId id, float percent)
{
    return CPercentBonusValue::CreateNew(id, percent);
}

std::shared_ptr<IBonusValue> Count(EBonusValueId id, int count)
{
    return CCountBonusValue::CreateNew(id, count);
}

std::shared_ptr<IBonusValue> Plain(EBonusValueId id)
{
    return CBonusValue::CreateNew(id);
}

// A free wheel: the same prizes in both variants.
void AddFreeWheel(CLuckyWheelConfigBuilder& builder, ELuckyWheelVariant variant)
{
    using enum EBonusValueId;
    // clang-format off
    builder.AddFreeLuckyWheelVariant(variant)
        .AddBonus(0.185f, {Percent(MagazineSize, 1.0f)})
        .AddBonus(0.185f, {Percent(BonusCash, 0.2f)})
        .AddBonus(0.185f, {Percent(WeaponDamage, 1.0f)})
        .AddBonus(0.08f,  {Count(Gold, 5)})
        .AddBonus(0.185f, {Percent(ReloadSpeed, 1.0f)})
        .AddBonus(0.18f,  {Count(Energy, 1)})
        .AddScriptedBonus({BonusCash})
        .AddScriptedBonus({WeaponDamage})
        .AddScriptedBonus({Gold})
        .AddScriptedBonus({BonusCash});
    // clang-format on
}

} // namespace LuckyWheelsDetail

// The six chances of every wheel add up to 1, for example 4 * 0.185 + 0.08 + 0.18 in the free
// wheel, so changing one means adjusting another to keep that total.
CLuckyWheelsConfig::CLuckyWheelsConfig()
{
    using namespace LuckyWheelsDetail;
    using enum EBonusValueId;
    CLuckyWheelConfigBuilder builder;

    // Each boosted chain must start with its own variant call, or its prizes would land in the
    // free wheel just added.
    AddFreeWheel(builder, ELuckyWheelVariant::Default);
    // clang-format off
    builder.AddBoostedLuckyWheelVariant(ELuckyWheelVariant::Default)
        .AddBonus(0.185f, {Plain(ExplosiveAmmo)})
        .AddBonus(0.18f,  {Percent(BonusCash, 1.0f)})
        .AddBonus(0.185f, {Percent(WeaponForce, 1.5f)})
        .AddBonus(0.08f,  {Count(Gold, 20)})
        .AddBonus(0.185f, {Percent(MagazineSize, 1.0f), Percent(WeaponDamage, 1.0f), Percent(ExplosiveAmmo, 1.0f)})
        .AddBonus(0.185f, {Count(Energy, 2)})
        .AddScriptedBonus({ExplosiveAmmo})
        .AddScriptedBonus({WeaponForce})
        .AddScriptedBonus({Gold})
        .AddScriptedBonus({MagazineSize, WeaponDamage, ExplosiveAmmo});
    // clang-format on

    AddFreeWheel(builder, ELuckyWheelVariant::Variant1);
    // clang-format off
    builder.AddBoostedLuckyWheelVariant(ELuckyWheelVariant::Variant1)
        .AddBonus(0.167f, {Plain(ExplosiveAmmo)})
        .AddBonus(0.167f, {Plain(ParalyzingAmmo)})
        .AddBonus(0.167f, {Percent(WeaponForce, 1.5f)})
        .AddBonus(0.167f, {Plain(ThermalVision)})
        .AddBonus(0.167f, {Plain(BleedingAmmo)})
        .AddBonus(0.165f, {Plain(Silencer)})
        .AddScriptedBonus({ExplosiveAmmo})
        .AddScriptedBonus({WeaponForce})
        .AddScriptedBonus({ThermalVision})
        .AddScriptedBonus({ParalyzingAmmo});
    // clang-format on

    builder.Build(*this);
}

std::shared_ptr<IValueEntity> CLuckyWheelsConfig::PremiumSpinAbTestPrice() const
{
    return CConsumableValueEntity::HardCurrency(50);
}

} // namespace ServerData
