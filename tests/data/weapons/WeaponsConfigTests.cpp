/*
 * Checks the weapon table as game data: how many entries it has, how ids map to value entities,
 * and what each tier from 1 to 30 holds and costs. The fixture builds a fresh CWeaponsConfig for
 * each test, and the tests read it through its look-ups by id, by value entity and by tier. A
 * change to the table that moves a count, a price or an order is meant to fail here, so the
 * expected numbers change together with the data.
 */
#include "data/weapons/WeaponsConfig.h"

#include "platform/core/lifetime/Errors.h"
#include "data/values/ConsumableValueEntity.h"

#include <gtest/gtest.h>

using namespace ServerData;

namespace
{

// Keeps the order of the list, so comparing the result with a vector checks the order within a
// tier as well as the contents.
std::vector<EWeaponId> IdsOf(const std::vector<const CWeaponConfig*>& weapons)
{
    std::vector<EWeaponId> ids;
    for (const auto* weapon : weapons)
    {
        ids.push_back(weapon->Id());
    }
    return ids;
}

class CWeaponsConfigTest : public testing::Test
{
protected:
    CWeaponsConfig Weapons;
};

TEST_F(CWeaponsConfigTest, TableHoldsEveryWeaponOnce)
{
    EXPECT_EQ(Weapons.Count(), 83);
    for (const auto& weapon : Weapons.Weapons())
    {
        // A value entity is the weapon's id plus 4998; entity 5039 therefore belongs to the weapon
        // with id 41.
        EXPECT_EQ(static_cast<int>(weapon.ValueEntity()), static_cast<int>(weapon.Id()) + 4998);
        // Addresses are compared, not contents: both look-ups must return the very element stored
        // in the table, not an equal copy.
        EXPECT_EQ(&Weapons.GetWeaponConfig(weapon.Id()), &weapon);
        EXPECT_EQ(&Weapons.GetWeaponConfig(weapon.ValueEntity()), &weapon);
        ASSERT_NE(weapon.Price(), nullptr);
    }
    EXPECT_EQ(Weapons.Weapons().front().Id(), CWeaponsConfig::InitialWeaponId);
    EXPECT_EQ(Weapons.Weapons().back().Id(), EWeaponId::M83A1Bones);
}

TEST_F(CWeaponsConfigTest, EveryTierHasItsWeaponsAndPrices)
{
    for (int tier = 1; tier <= 30; ++tier)
    {
        const auto weapons = Weapons.GetTierWeapons(tier);
        // Tiers 1 to 15 hold three weapons and 16 to 30 hold two, 45 + 30 = 75 places in a table
        // of 83.
        ASSERT_EQ(weapons.size(), tier <= 15 ? 3u : 2u) << "tier " << tier;
        EXPECT_EQ(weapons.front()->Rarity(), EWeaponRarity::Common);
        EXPECT_EQ(weapons.front()->Price()->Id(), EValueEntity::Free);
        const auto* premium = Weapons.GetPremiumTierWeapon(tier);
        // Within a tier the order is free, then rare where there is one, then premium, so the
        // premium weapon is the last in the list.
        ASSERT_EQ(premium, weapons.back());
        EXPECT_EQ(premium->Rarity(), EWeaponRarity::Epic);
        const auto& premiumPrice = Platform::Cast<CConsumableValueEntity>(*premium->Price());
        EXPECT_EQ(premiumPrice.Id(), EValueEntity::SoftCurrency);
        EXPECT_EQ(premiumPrice.Count(), 1500);
        if (tier <= 15)
        {
            const auto& rarePrice = Platform::Cast<CConsumableValueEntity>(*weapons[1]->Price());
            EXPECT_EQ(weapons[1]->Rarity(), EWeaponRarity::Rare);
            EXPECT_EQ(rarePrice.Id(), EValueEntity::HardCurrency);
            // The hard currency price grows with the tier: 50 at tier 1, 750 at tier 15.
            EXPECT_EQ(rarePrice.Count(), 50 * tier);
        }
    }
}

TEST_F(CWeaponsConfigTest, TierLookUps)
{
    EXPECT_EQ(IdsOf(Weapons.GetTierWeapons(1)), (std::vector{EWeaponId::Kar98, EWeaponId::AWM, EWeaponId::Hero_M101}));
    EXPECT_EQ(IdsOf(Weapons.GetTierWeapons(16)), (std::vector{EWeaponId::Drake_SVU, EWeaponId::ASHBURY_Samurai}));
    // Tiers outside 1 to 30 give an empty list, and a null premium weapon, rather than an
    // exception.
    EXPECT_TRUE(Weapons.GetTierWeapons(0).empty());
    EXPECT_TRUE(Weapons.GetTierWeapons(31).empty());
    EXPECT_EQ(Weapons.GetPremiumTierWeapon(30)->Id(), EWeaponId::SV98m_Laser);
    EXPECT_EQ(Weapons.GetPremiumTierWeapon(8)->Id(), EWeaponId::M83A1_Arctic);
    EXPECT_EQ(Weapons.GetPremiumTierWeapon(31), nullptr);
}

TEST_F(CWeaponsConfigTest, WeaponsWithoutATier)
{
    const auto& bones = Weapons.GetWeaponConfig(static_cast<EValueEntity>(5039));
    EXPECT_EQ(bones.Id(), EWeaponId::M83A1Bones);
    EXPECT_TRUE(bones.IsOfferOnly());
    EXPECT_FALSE(bones.Tier().has_value());
    EXPECT_EQ(bones.Rarity(), EWeaponRarity::Rare);
    EXPECT_TRUE(Weapons.GetWeaponConfig(EWeaponId::DragunovGolden).IsOfferOnly());
    EXPECT_FALSE(Weapons.GetWeaponConfig(EWeaponId::NeoMorvikRed).IsOfferOnly());

    const auto& nightfall = Weapons.GetWeaponConfig(EWeaponId::SRK_Nightfall);
    ASSERT_EQ(nightfall.Bonuses().size(), 1u);
    EXPECT_EQ(nightfall.Bonuses()[0]->Id(), EBonusValueId::ThermalVision);
    EXPECT_EQ(Weapons.GetWeaponConfig(EWeaponId::DetonatorX33).Bonuses()[0]->Id(), EBonusValueId::ExplosiveAmmo);
    EXPECT_TRUE(Weapons.GetWeaponConfig(EWeaponId::SRS96).Bonuses().empty());

    EXPECT_EQ(Weapons.GetNextTiers(EWeaponId::Reindeer_Reaper), 3);
    EXPECT_EQ(Weapons.GetNextTiers(EWeaponId::SRS96), 2);
    EXPECT_EQ(Weapons.GetNextTiers(EWeaponId::DetonatorX33), 1);
    EXPECT_EQ(Weapons.GetNextTiers(EWeaponId::Kar98), 1);
}

TEST_F(CWeaponsConfigTest, UnknownWeaponsAreNotFound)
{
    // By the offset above, 5084 would be id 86, which the table lacks; the Try form answers with
    // null where GetWeaponConfig throws.
    EXPECT_EQ(Weapons.TryGetWeaponConfig(static_cast<EValueEntity>(5084)), nullptr);
    EXPECT_NE(Weapons.TryGetWeaponConfig(EValueEntity::Kar98), nullptr);
    for (auto id : {EWeaponId::NeoMorvikBlue, EWeaponId::MK12, EWeaponId::Telvar})
    {
        EXPECT_THROW(Weapons.GetWeaponConfig(id), std::out_of_range) << Platform::EnumName(id);
    }
    // EXPECT_THROW checks just the type, so the message is read in a catch block. FAIL ends the
    // test if nothing was thrown.
    try
    {
        Weapons.GetWeaponConfig(EWeaponId::MK12);
        FAIL();
    }
    catch (const std::out_of_range& error)
    {
        EXPECT_EQ(std::string(error.what()), "The given key 'MK12' was not present in the dictionary.");
    }
    EXPECT_THROW(Weapons.GetWeaponConfig(EValueEntity::Telvar), std::out_of_range);
}

} // namespace
