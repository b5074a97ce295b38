/*
 * Checks the prize wheels that a default-constructed CLuckyWheelsConfig holds and the builder that
 * fills such a config. A wheel has a list of prizes with their chances and a list of scripted
 * prizes, given to the builder as bonus ids and resolved to the bonus objects already on that
 * wheel. Many checks therefore compare pointers rather than values, to tell a shared object from
 * an equal copy. The order of builder calls matters: a wheel has to be opened before prizes are
 * added, and a prize has to be added before a scripted prize can refer to it.
 */
#include "data/features/luckywheels/LuckyWheelsConfig.h"

#include "data/features/FeatureTestSupport.h"
#include "data/features/luckywheels/LuckyWheelConfigBuilder.h"
#include "data/values/BonusValue.h"
#include "data/values/ConsumableValueEntity.h"
#include "data/values/CountBonusValue.h"
#include "data/values/PercentBonusValue.h"

#include <gtest/gtest.h>

using namespace ServerData;

namespace
{

// A null bonus becomes None instead of being read, because a scripted prize may hold an empty
// place for an id that was not found.
std::vector<EBonusValueId> Ids(const CLuckyWheelPrize& prize)
{
    std::vector<EBonusValueId> ids;
    for (const auto& bonus : prize)
    {
        ids.push_back(bonus ? bonus->Id() : EBonusValueId::None);
    }
    return ids;
}

float SumOfChances(const CLuckyWheelConfig& wheel)
{
    float sum = 0.0f;
    for (const auto& entry : wheel.BonusChanceMap())
    {
        sum += entry.Chance;
    }
    return sum;
}

} // namespace

TEST(LuckyWheelsConfigTest, EveryVariantHasAFreeAndABoostedWheelWhoseChancesAddUpToOne)
{
    CLuckyWheelsConfig config;
    using V = ELuckyWheelVariant;
    EXPECT_EQ(config.VariantFreeBonusChanceMap().Keys(), (std::vector<V>{V::Default, V::Variant1}));
    EXPECT_EQ(config.VariantBoostedBonusChanceMap().Keys(), (std::vector<V>{V::Default, V::Variant1}));
    for (auto variant : {V::Default, V::Variant1})
    {
        for (const auto* wheel : {config.GetFreeLuckyWheelConfig(variant), config.GetBoostedLuckyWheelConfig(variant)})
        {
            ASSERT_NE(wheel, nullptr);
            EXPECT_EQ(wheel->BonusChanceMap().size(), 6u);
            // The chances are floats such as 0.185, which have no exact binary form, so the sum of
            // six needs a small tolerance.
            EXPECT_NEAR(SumOfChances(*wheel), 1.0f, 1e-5f);
            EXPECT_EQ(wheel->ScriptedBonusMap().size(), 4u);
        }
    }
    // The value 2 lies just past the two variants in use. An unknown variant gives null, so
    // callers have to check the pointer.
    EXPECT_EQ(config.GetBoostedLuckyWheelConfig(static_cast<V>(2)), nullptr);
    EXPECT_EQ(config.GetFreeLuckyWheelConfig(static_cast<V>(2)), nullptr);
    EXPECT_EQ(CLuckyWheelsConfig::CountFreePremiumSpins, 2);
}

TEST(LuckyWheelsConfigTest, FreeWheelPrizesAreMarkedFreeAndScriptedPrizesShareTheirObjects)
{
    CLuckyWheelsConfig config;
    for (auto variant : {ELuckyWheelVariant::Default, ELuckyWheelVariant::Variant1})
    {
        const auto& wheel = *config.GetFreeLuckyWheelConfig(variant);
        const auto& prizes = wheel.BonusChanceMap();
        auto bonusCash = std::dynamic_pointer_cast<CPercentBonusValue>(prizes[1].Prize.at(0));
        ASSERT_TRUE(bonusCash);
        EXPECT_EQ(prizes[1].Chance, 0.185f);
        EXPECT_EQ(bonusCash->Percent(), 0.2f);
        EXPECT_TRUE(bonusCash->IsFreeBonus());
        // Pointer equality: the scripted prizes at 0 and 3 hold the very object of the wheel's
        // second prize. Changing that object would change all three.
        EXPECT_EQ(wheel.ScriptedBonusMap()[0].at(0), prizes[1].Prize[0]);
        EXPECT_EQ(wheel.ScriptedBonusMap()[3].at(0), prizes[1].Prize[0]);
        auto gold = std::dynamic_pointer_cast<CCountBonusValue>(wheel.ScriptedBonusMap()[2].at(0));
        ASSERT_TRUE(gold);
        EXPECT_EQ(gold->Count(), 5);
        EXPECT_EQ(Ids(wheel.ScriptedBonusMap()[1]), std::vector<EBonusValueId>{EBonusValueId::WeaponDamage});
    }
    // The variants build their own objects.
    EXPECT_NE(config.GetFreeLuckyWheelConfig(ELuckyWheelVariant::Default)->BonusChanceMap()[0].Prize[0],
              config.GetFreeLuckyWheelConfig(ELuckyWheelVariant::Variant1)->BonusChanceMap()[0].Prize[0]);
}

TEST(LuckyWheelsConfigTest, ScriptedPrizesTakeTheFirstBonusOfEachIdInInsertionOrder)
{
    CLuckyWheelsConfig config;
    const auto& wheel = *config.GetBoostedLuckyWheelConfig(ELuckyWheelVariant::Default);
    const auto& triple = wheel.BonusChanceMap()[4].Prize;
    ASSERT_EQ(triple.size(), 3u);
    // The scripted prize draws on two wheel prizes: its first two bonuses are objects of the
    // triple, and its third comes from the prize at index 0.
    const auto& fourth = wheel.ScriptedBonusMap()[3];
    ASSERT_EQ(fourth.size(), 3u);
    EXPECT_EQ(fourth[0], triple[0]);
    EXPECT_EQ(fourth[1], triple[1]);
    // Explosive ammo resolves to the plain bonus of the first prize, not to the percent one of the triple.
    EXPECT_EQ(fourth[2], wheel.BonusChanceMap()[0].Prize[0]);
    EXPECT_TRUE(std::dynamic_pointer_cast<CBonusValue>(fourth[2]));
    for (const auto& bonus : triple)
    {
        EXPECT_FALSE(Platform::Cast<const CPercentBonusValue>(*bonus).IsFreeBonus());
    }

    const auto& variant1 = *config.GetBoostedLuckyWheelConfig(ELuckyWheelVariant::Variant1);
    EXPECT_EQ(variant1.BonusChanceMap()[5].Chance, 0.165f);
    EXPECT_EQ(Ids(variant1.BonusChanceMap()[5].Prize), std::vector<EBonusValueId>{EBonusValueId::Silencer});
    std::vector<EBonusValueId> scripted;
    // at(0) throws on an empty prize, and a bonus that was not resolved would be null here, so
    // each scripted prize has to begin with a bonus found on the wheel.
    for (const auto& prize : variant1.ScriptedBonusMap())
    {
        scripted.push_back(prize.at(0)->Id());
    }
    using enum EBonusValueId;
    EXPECT_EQ(scripted, (std::vector<EBonusValueId>{ExplosiveAmmo, WeaponForce, ThermalVision, ParalyzingAmmo}));
}

TEST(LuckyWheelsConfigTest, PremiumSpinPriceIsANewEntityEachTime)
{
    CLuckyWheelsConfig config;
    auto first = config.PremiumSpinAbTestPrice();
    auto second = config.PremiumSpinAbTestPrice();
    // Both prices are still held here, so different pointers really mean two objects; had the
    // first been released, its address could have been used again.
    EXPECT_NE(first, second);
    for (const auto& price : {first, second})
    {
        EXPECT_EQ(price->Id(), EValueEntity::HardCurrency);
        EXPECT_EQ(Platform::Cast<const CConsumableValueEntity>(*price).Count(), 50);
    }
}

TEST(LuckyWheelConfigBuilderTest, RefusesDuplicatesAndPrizesWithoutAWheel)
{
    // No wheel has been opened on this builder, so there is nothing to add the prize to.
    // std::invalid_argument derives from std::logic_error and would satisfy this check too.
    EXPECT_THROW(CLuckyWheelConfigBuilder().AddBonus(1.0f, {CBonusValue::CreateNew(EBonusValueId::Silencer)}), std::logic_error);
    EXPECT_THROW(CLuckyWheelConfigBuilder().AddScriptedBonus({EBonusValueId::Silencer}), std::logic_error);
    // The boosted wheel in between shows that a repeated variant is refused even when it is not
    // the wheel opened last.
    EXPECT_THROW(CLuckyWheelConfigBuilder()
                     .AddFreeLuckyWheelVariant(ELuckyWheelVariant::Default)
                     .AddBoostedLuckyWheelVariant(ELuckyWheelVariant::Default)
                     .AddFreeLuckyWheelVariant(ELuckyWheelVariant::Default),
                 std::invalid_argument);

    // The prize is kept in a variable so that its bonus object can be compared by pointer after
    // the build.
    CLuckyWheelPrize prize{CPercentBonusValue::CreateNew(EBonusValueId::ReloadSpeed, 1.0f)};
    CLuckyWheelConfigBuilder builder;
    builder.AddBoostedLuckyWheelVariant(ELuckyWheelVariant::Variant1).AddBonus(0.5f, prize);
    // Adding the same prize again throws, and the builder remains usable: the calls below go on
    // with the same wheel.
    EXPECT_THROW(builder.AddBonus(0.5f, prize), std::invalid_argument);

    // A scripted id that no prize carries stays empty; one added later is not found.
    builder.AddScriptedBonus({EBonusValueId::Gold, EBonusValueId::ReloadSpeed});
    // Gold joins the wheel only after the scripted prize was resolved, so place 0 stays null while
    // ReloadSpeed at place 1 points to prize[0].
    builder.AddBonus(0.5f, {CCountBonusValue::CreateNew(EBonusValueId::Gold, 3)});
    CLuckyWheelsConfig config;
    builder.Build(config);
    const auto& wheel = *config.GetBoostedLuckyWheelConfig(ELuckyWheelVariant::Variant1);
    EXPECT_EQ(wheel.ScriptedBonusMap().at(0).at(0), nullptr);
    EXPECT_EQ(wheel.ScriptedBonusMap().at(0).at(1), prize[0]);
    // A new config starts out with a free wheel for Default, and this builder opened none. The
    // null shows that Build replaces the wheels of the config instead of merging with them.
    EXPECT_EQ(config.GetFreeLuckyWheelConfig(ELuckyWheelVariant::Default), nullptr);
}
