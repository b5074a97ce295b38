/*
 * Pins the shipped character table row by row, order included, and then checks the rules of the
 * base config on hand-made entries. The shipped rows differ in id, models, health, damage and
 * accuracy, while the remaining values are the same for all of them. A new or moved character
 * therefore needs a matching change in the expected list.
 */
#include "data/features/characters/CharactersConfig.h"

#include "data/features/FeatureTestSupport.h"

#include <gtest/gtest.h>

using namespace ServerData;

TEST(CharactersConfigTest, ShippedCharactersShareTheirResistancesAndDuelPoints)
{
    CCharactersConfig config;
    using C = ECharacterId;
    using M = ECharacterModelId;
    // Holds just the columns that vary between characters; the shared ones are compared with a
    // single literal inside the loop.
    struct SCharacter
    {
        ECharacterId Id;
        std::vector<ECharacterModelId> Models;
        float Health, Damage, Accuracy;
    };
    // Rows are matched by position, so the order matters. The Weak entries reuse the models of
    // their full counterparts and differ from them in health alone, 0.25 instead of 1.
    const std::vector<SCharacter> expected{
        {C::TestEnemy, {M::TestEnemy}, 1.0f, 3.0f, 0.5f},
        {C::ParamilitarySoldierBasic, {M::ParamilitarySoldierBasic, M::ParamilitarySoldierCap}, 1.0f, 3.0f, 0.5f},
        {C::ParamilitarySoldierBasicWeak, {M::ParamilitarySoldierBasic, M::ParamilitarySoldierCap}, 0.25f, 3.0f, 0.5f},
        {C::AirportBasic, {M::AirportBasic}, 1.0f, 3.0f, 0.5f},
        {C::AirportBasicWeak, {M::AirportBasic}, 0.25f, 3.0f, 0.5f},
        {C::InsurgentBasic, {M::InsurgentBasic, M::InsurgentBandana}, 1.0f, 3.0f, 0.5f},
        {C::InsurgentBasicWeak, {M::InsurgentBasic, M::InsurgentBandana}, 0.25f, 3.0f, 0.5f},
        {C::AllySoldier, {M::AllySoldier}, 1.0f, 0.0f, 0.01f},
        {C::WhiteCamoSoldier, {M::WhiteCamoSoldierBasic, M::WhiteCamoSoldierHelmet}, 1.0f, 3.0f, 0.5f},
        {C::WhiteCamoSoldierWeak, {M::WhiteCamoSoldierBasic, M::WhiteCamoSoldierHelmet}, 0.25f, 3.0f, 0.5f},
        {C::CartelMemberBasic, {M::CartelMemberBasic, M::CartelMemberVest}, 1.0f, 3.0f, 0.5f},
    };
    // Stops the test on a size mismatch, so that AtIndex is not asked for a row a shorter table
    // lacks, and catches surplus rows that the loop would not visit.
    ASSERT_EQ(config.Characters().Size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
    {
        const auto& [id, character] = config.Characters().AtIndex(i);
        const auto& want = expected[i];
        EXPECT_EQ(id, want.Id) << i;
        EXPECT_EQ(character.CharacterId, want.Id) << i;
        EXPECT_EQ(character.CharacterModelId, want.Models) << i;
        EXPECT_EQ(character.HealthCoef, want.Health) << i;
        EXPECT_EQ(character.Damage, want.Damage) << i;
        EXPECT_EQ(character.Accuracy, want.Accuracy) << i;
        EXPECT_EQ(character.HeadResistance, 0.0f) << i;
        EXPECT_EQ(character.BodyResistance, 0.0f) << i;
        EXPECT_EQ(character.HandsResistance, 0.5f) << i;
        EXPECT_EQ(character.LegsResistance, 0.5f) << i;
        // A negative value means no override, which the next check confirms.
        EXPECT_EQ(character.RunSpeedOverride, -1.0f) << i;
        EXPECT_FALSE(character.OverrideRunSpeed()) << i;
        EXPECT_EQ(character.ShootForce, 0.0f) << i;
        EXPECT_EQ(character.DuelPoints, 2) << i;
        EXPECT_FALSE(character.RotateToPlayer) << i;
    }
    const auto& ally = config.GetCharacterConfig(C::AllySoldier);
    EXPECT_EQ(ally.Damage, 0.0f);
    EXPECT_EQ(ally.Accuracy, 0.01f);
}

TEST(CharactersConfigTest, RunSpeedOverrideOnlyWhenPositiveAndEntriesAreUnique)
{
    CCharactersConfigBase config;
    // The two entries differ, besides id and model, in the ninth argument, the run speed override.
    // At 0.0 there is no override and at 0.1 there is, so the limit is being above zero, not being
    // different from -1.
    config.AddCharacter(ECharacterId::AirportBasic, {ECharacterModelId::AirportBasic}, 1, 1, 0, 0, 0, 0, 0.0f, 1, 0, 1);
    config.AddCharacter(ECharacterId::InsurgentBasic, {ECharacterModelId::InsurgentBasic}, 1, 1, 0, 0, 0, 0, 0.1f, 1, 0, 1);
    EXPECT_FALSE(config.GetCharacterConfig(ECharacterId::AirportBasic).OverrideRunSpeed());
    EXPECT_TRUE(config.GetCharacterConfig(ECharacterId::InsurgentBasic).OverrideRunSpeed());
    // The id alone decides uniqueness: the entry is refused although its model list differs from
    // the first one. An unknown id fails with another exception type, out_of_range.
    EXPECT_THROW(config.AddCharacter(ECharacterId::AirportBasic, {}, 1, 1, 0, 0, 0, 0, 0, 1, 0, 1), std::invalid_argument);
    EXPECT_THROW(config.GetCharacterConfig(ECharacterId::CartelMemberBasic), std::out_of_range);
}
