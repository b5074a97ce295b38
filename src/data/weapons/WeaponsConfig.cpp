/*
 * Fills the weapons table that the base class stores and searches. Two constant arrays hold the
 * data: weapons with a campaign tier and weapons without one. The constructor walks the first,
 * then the second, works out value entity, price and bonuses for each row and hands them to the
 * base's adding methods. That order is the table order callers see: Kar98, AWM and Hero_M101 of
 * tier 1, then tier 2, with the dynamic weapons last. The tiers give 75 weapons (30 common, 15
 * rare, 30 epic), the dynamic rows 8 more.
 */
#include "data/weapons/WeaponsConfig.h"

#include "data/values/BonusValue.h"
#include "data/values/ConsumableValueEntity.h"
#include "data/values/FreeValueEntity.h"

#include <array>

namespace ServerData
{

namespace WeaponsTable
{

/// The weapons of one campaign tier; a tier without a rare weapon has None there.
struct STierWeaponsRow
{
    // Stored with the weapon and multiplied into the rare price, so this number counts, not the
    // row's position.
    int Tier;
    EWeaponId Common;
    // None makes the constructor skip this column; the other two have no such check and need a
    // weapon in each row.
    EWeaponId Rare;
    EWeaponId PremiumEpic;
};

/// A weapon without a tier: an event reward or an offer.
struct SDynamicWeaponRow
{
    EWeaponId Id;
    EWeaponRarity Rarity;
    bool IsOfferOnly;
    // At most one bonus per weapon.
    EBonusValueId Bonus;
};

// Tier 1 asks 50 for its rare weapon and tier 15 asks 750, while the premium price stays 1500 in
// each tier.
constexpr int RareHardCurrencyPerTier = 50;
constexpr int PremiumSoftCurrency = 1500;

// clang-format off
using enum EWeaponId;
// Each id may stand here once, since a repeated one makes the constructor throw. The array size
// must match the rows: an extra row does not compile, and a missing one leaves a zeroed row that
// would still be added.
constexpr std::array<STierWeaponsRow, 30> TierWeapons = {{
    // tier, common,               rare,             premium epic
    { 1, Kar98,                 AWM,              Hero_M101},
    { 2, DXL_5Havoc,            M1903Springfield, SVDDragunov},
    { 3, SteyrScout,            SPR300,           ChecTac_M200},
    { 4, SteyrSSG08,            M24,              BlackDeath},
    { 5, GM6_Lynx,              ORSIS_T5000,      SnipexAlligator},
    { 6, Version1990,           OSV96,            SteyrHS50M1},
    { 7, VSSVintorez,           SV98m,            DXLAncientDragon},
    { 8, MosinNagant,           KSR_29,           M83A1_Arctic},
    { 9, Remington700,          L96A1,            M24Special},
    {10, FRF2,                  Kar98Apocalypse,  ASW338LMGhillie},
    {11, MRXTactical,           FRF1,             Savage99},
    {12, Gewehr43,              ZastavaM93,       GM6Street},
    {13, AX50,                  SCAR,             ScoutHazard},
    {14, G3,                    Ghost9,           SteyrHS50Ruby},
    {15, FG42,                  MK14Albota,       VSSCherokee},
    {16, Drake_SVU,             None,             ASHBURY_Samurai},
    {17, M83A1,                 None,             AX50_Molten},
    {18, OSV96_Army,            None,             BlackDeath_GrimReaper},
    {19, Gewehr43_ColdWar,      None,             Drake_SVU_Street},
    {20, Zastava_M93_Dune,      None,             Hero_M101_Hazard},
    {21, MRX_Tactical_Desert,   None,             L96A1_Sakura},
    {22, DXL_Lighting,          None,             M24_Dragon},
    {23, MK14,                  None,             G3Police},
    {24, SPR300_Woody,          None,             MK14_Delta},
    {25, Remington_700_Digital, None,             MosinNagant_WhiteDeath},
    {26, FRF2_Prestige,         None,             AWM_Ghost},
    {27, FRF1_Copper,           None,             ORSIS_T5000_Storm},
    {28, M83A1_Neon,            None,             SnipexAlligator_Inferno},
    {29, CheyTacM200_Warlord,   None,             Ghost9_WhiteCorp},
    {30, ASHBURYASW338LM,       None,             SV98m_Laser},
}};

// Both arrays feed one table, so an id used here must not appear in TierWeapons. A new row also
// needs an entry in WeaponNextTiersMap if it is to last longer than the default single tier.
constexpr std::array<SDynamicWeaponRow, 8> DynamicWeapons = {{
    // weapon,           rarity,                       offer only, bonus
    {NeoMorvikRed,       EWeaponRarity::HeadshotEvent, false,      EBonusValueId::None},
    {Reindeer_Reaper,    EWeaponRarity::LiveEvent,     false,      EBonusValueId::None},
    {SRS96,              EWeaponRarity::HeadshotEvent, false,      EBonusValueId::None},
    {Headsplitter_SPX20, EWeaponRarity::HeadshotEvent, false,      EBonusValueId::None},
    {SRK_Nightfall,      EWeaponRarity::LiveEvent,     false,      EBonusValueId::ThermalVision},
    {DetonatorX33,       EWeaponRarity::LiveEvent,     false,      EBonusValueId::ExplosiveAmmo},
    {DragunovGolden,     EWeaponRarity::Legendary,     true,       EBonusValueId::None},
    {M83A1Bones,         EWeaponRarity::Rare,          true,       EBonusValueId::None},
}};
// clang-format on

/// Every weapon w stands for the value entity 4998 + w.
EValueEntity ValueEntityOf(EWeaponId id)
{
    // Distinct ids give distinct value entities, as the base table demands. Renumbering a weapon
    // id moves its value entity by the same amount.
    return static_cast<EValueEntity>(static_cast<int>(id) + 4998);
}

CWeaponBonuses BonusesOf(EBonusValueId bonus)
{
    // None becomes an empty list, so no bonus object is created for it.
    if (bonus == EBonusValueId::None)
    {
        return {};
    }
    return {CBonusValue::CreateNew(bonus)};
}

} // namespace WeaponsTable

CWeaponsConfig::CWeaponsConfig()
{
    using namespace WeaponsTable;
    for (const auto& row : TierWeapons)
    {
        AddWeapon(row.Common, ValueEntityOf(row.Common), EWeaponRarity::Common, row.Tier, CFreeValueEntity::CreateNew(), {});
        if (row.Rare != EWeaponId::None)
        {
            AddWeapon(row.Rare, ValueEntityOf(row.Rare), EWeaponRarity::Rare, row.Tier,
                      CConsumableValueEntity::HardCurrency(RareHardCurrencyPerTier * row.Tier), {});
        }
        AddPremiumWeapon(row.PremiumEpic, ValueEntityOf(row.PremiumEpic), EWeaponRarity::Epic, row.Tier,
                         CConsumableValueEntity::SoftCurrency(PremiumSoftCurrency), {});
    }
    // These weapons are stored without a tier, so tier lookups skip them; their price is free,
    // offers included.
    for (const auto& row : DynamicWeapons)
    {
        if (row.IsOfferOnly)
        {
            AddDynamicOfferWeapon(row.Id, ValueEntityOf(row.Id), row.Rarity, CFreeValueEntity::CreateNew(), BonusesOf(row.Bonus));
        }
        else
        {
            AddDynamicWeapon(row.Id, ValueEntityOf(row.Id), row.Rarity, CFreeValueEntity::CreateNew(), BonusesOf(row.Bonus));
        }
    }
}

Platform::COrderedMap<EWeaponId, int> CWeaponsConfig::WeaponNextTiersMap() const
{
    using enum EWeaponId;
    // Tier weapons are absent and get the fallback of 1 in GetNextTiers, the same as
    // DetonatorX33's entry here.
    return {
        {NeoMorvikRed, 2},  {SRS96, 2},          {Headsplitter_SPX20, 2}, {Reindeer_Reaper, 3},
        {SRK_Nightfall, 2}, {DragunovGolden, 3}, {M83A1Bones, 3},         {DetonatorX33, 1},
    };
}

} // namespace ServerData
