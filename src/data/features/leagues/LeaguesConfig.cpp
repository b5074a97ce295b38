/*
 * Builds the league table from Bronze up to Godlike and holds the weights for equipping generated
 * opponents. Bronze has to be added first, because the base class exempts the first league from
 * the star coefficient.
 */
#include "data/features/leagues/LeaguesConfig.h"

#include "data/values/ConsumableValueEntity.h"

namespace ServerData
{

CLeaguesConfig::CLeaguesConfig()
{
    // Promotion pays soft currency, hard currency and energy.
    auto add =
        [this](ELeagueRankId id, int players, int stars, SRangeInt percentKills, SRangeInt shownPlayers, int soft, int hard, int energy)
    {
        // The rewards must stay in this order, which CLeagueConfig::Rewards promises its readers.
        AddLeague(id, players, stars, percentKills, shownPlayers,
                  {CConsumableValueEntity::SoftCurrency(soft), CConsumableValueEntity::HardCurrency(hard),
                   CConsumableValueEntity::Energy(energy)});
    };
    using L = ELeagueRankId;
    // clang-format off
    //  league        players  stars   % of kills     players shown              soft  hard  energy
    add(L::Bronze,    49,      25,     {100, 200},    {350'000, 400'000},        100,  3,    3);
    // Shown player counts peak here and fall with each later league.
    add(L::Silver,    49,      85,     {90, 200},     {550'000, 600'000},        100,  5,    5);
    add(L::Gold,      49,      200,    {90, 180},     {450'000, 550'000},        200,  10,   5);
    add(L::Platinum,  99,      400,    {80, 170},     {260'000, 290'000},        250,  10,   5);
    add(L::Emerald,   99,      800,    {85, 140},     {90'000, 99'000},          250,  10,   5);
    add(L::Diamond,   99,      1'500,  {88, 135},     {50'000, 55'000},          300,  15,   10);
    add(L::Mythic,    149,     2'500,  {90, 130},     {25'000, 30'000},          300,  15,   10);
    add(L::Legendary, 199,     5'000,  {93, 120},     {13'000, 15'000},          400,  15,   10);
    // The narrowest kill range: against a player with 1,000 kills, opponents get 930 to 1,100.
    add(L::Godlike,   299,     15'000, {93, 110},     {7'000, 8'000},            500,  20,   10);
    // clang-format on
}

const Platform::COrderedMap<EWeaponRarity, float>& CLeaguesConfig::GenerationPercentWeaponRarityMap()
{
    // Built once, on the first call, and shared by all callers. The weights add up to 1, give or
    // take float rounding, with running sums of 0.30, 0.64, 0.74, 0.89, 0.99 and 1.00; changing
    // one means adjusting another to keep that total.
    static const Platform::COrderedMap<EWeaponRarity, float> weights{
        {EWeaponRarity::Common, 0.30f},        {EWeaponRarity::Rare, 0.34f},      {EWeaponRarity::Epic, 0.10f},
        {EWeaponRarity::HeadshotEvent, 0.15f}, {EWeaponRarity::Legendary, 0.10f}, {EWeaponRarity::LiveEvent, 0.01f},
    };
    return weights;
}

const Platform::COrderedMap<EWeaponId, float>& CLeaguesConfig::GenerationPercentWeaponIdMap()
{
    // With no entries, each weapon takes the base share within its rarity.
    static const Platform::COrderedMap<EWeaponId, float> weights;
    return weights;
}

} // namespace ServerData
