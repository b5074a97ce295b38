/*
 * Builds the weapon tables of tiers 1 to 30 at construction. A row per tier supplies the step
 * count, the damage and reload ranges and one multiplier, and the constructor combines them with
 * values common to all tiers through the builder chain. Each tier gets the same six parts with one
 * stat each, so a stat of a weapon comes from a single part.
 */
#include "data/weapons/WeaponTierConfig.h"

#include <array>

namespace ServerData
{

namespace
{

/// What changes from tier to tier; the rest of a tier's parts is the same everywhere.
struct STierRow
{
    int Tier;
    // Applies to each of the six parts, so tier 1 has 12 upgrades in all and tier 6 has 30.
    int StepsPerPart;
    // Each tier starts at the damage where the one before it ends: tier 1 runs from 120 to 360 and
    // tier 2 from 360 to 600. A change to one row needs its neighbours changed too to keep this.
    float DamageMin;
    float DamageMax;
    float ReloadMin; // at step 0: the slower reload
    float ReloadMax; // fully upgraded: the faster reload
    // Scales the reload time, where a factor below 1 is the better one: 0.9 turns 3.0 to 1.5 into
    // 2.7 to 1.35.
    float StockHeadshotEventMultiplier;
};

// clang-format off
constexpr std::array<STierRow, 30> TierRows = {{
    // tier, steps, damage min, damage max, reload min, reload max, stock headshot-event multiplier
    { 1, 2,  120,  360, 3.0f, 1.5f, 0.9f},
    { 2, 2,  360,  600, 4.0f, 2.5f, 0.9f},
    { 3, 2,  600,  840, 4.0f, 2.5f, 0.9f},
    { 4, 2,  840, 1080, 4.0f, 2.5f, 0.9f},
    { 5, 2, 1080, 1320, 4.0f, 2.5f, 0.9f},
    { 6, 5, 1320, 1560, 4.0f, 2.5f, 0.9f},
    { 7, 5, 1560, 1800, 4.0f, 2.5f, 0.9f},
    { 8, 5, 1800, 2040, 4.0f, 2.5f, 0.9f},
    { 9, 5, 2040, 2280, 4.0f, 2.5f, 0.9f},
    {10, 5, 2280, 2520, 4.0f, 2.5f, 0.9f},
    {11, 5, 2520, 2760, 4.0f, 2.5f, 1.1f},
    {12, 5, 2760, 3000, 4.0f, 2.5f, 0.9f},
    {13, 5, 3000, 3240, 4.0f, 2.5f, 0.9f},
    {14, 5, 3240, 3480, 4.0f, 2.5f, 0.9f},
    {15, 5, 3480, 3720, 4.0f, 2.5f, 0.9f},
    {16, 5, 3720, 3960, 4.0f, 2.5f, 0.9f},
    {17, 5, 3960, 4200, 4.0f, 2.5f, 0.9f},
    {18, 5, 4200, 4440, 4.0f, 2.5f, 0.9f},
    {19, 5, 4440, 4680, 4.0f, 2.5f, 0.9f},
    {20, 5, 4680, 4920, 4.0f, 2.5f, 0.9f},
    {21, 5, 4920, 5160, 4.0f, 2.5f, 0.9f},
    {22, 5, 5160, 5400, 4.0f, 2.5f, 0.9f},
    {23, 5, 5400, 5640, 4.0f, 2.5f, 0.9f},
    {24, 5, 5640, 5880, 4.0f, 2.5f, 0.9f},
    {25, 5, 5880, 6120, 4.0f, 2.5f, 0.9f},
    {26, 5, 6120, 6360, 4.0f, 2.5f, 0.9f},
    {27, 5, 6360, 6600, 4.0f, 2.5f, 0.9f},
    {28, 5, 6600, 6840, 4.0f, 2.5f, 0.9f},
    {29, 5, 6840, 7080, 4.0f, 2.5f, 0.9f},
    {30, 5, 7080, 7320, 4.0f, 2.5f, 0.9f},
}};
// clang-format on

} // namespace

CWeaponTierConfig::CWeaponTierConfig()
{
    using enum EWeaponPartType;
    // The same order as the parts are added below. The bare names are part types; Magazine is also
    // a stat, which is why the stats below keep their EWeaponStatId prefix.
    constexpr std::array partTypes = {Barrel, Magazine, Body, Scope, Ammo, Stock};
    SetWeaponPartTypes(partTypes);

    // One builder serves all rows, as AddWeaponTier moves it on to the new tier. Tier numbers must
    // differ, or that call throws and construction fails.
    auto builder = GetBuilder();
    for (const auto& row : TierRows)
    {
        const int steps = row.StepsPerPart;
        // clang-format off
        builder.AddWeaponTier(row.Tier)
            //             part      steps  rare  headshot  live  epic   legendary
            .AddWeaponPart(Barrel,   steps, 1.1f, 1.1f,     1.1f, 1.25f, 1.25f).AddStat(EWeaponStatId::Damage, row.DamageMin, row.DamageMax)
            .AddWeaponPart(Magazine, steps, 1.1f, 1.1f,     1.1f, 1.25f, 1.5f).AddStat(EWeaponStatId::Magazine, 5.0f, 10.0f)
            .AddWeaponPart(Body,     steps, 1.1f, 1.1f,     1.1f, 1.25f, 1.5f).AddStat(EWeaponStatId::Stability, 10.0f, 80.0f)
            .AddWeaponPart(Scope,    steps, 1.1f, 1.1f,     1.1f, 1.25f, 1.5f).AddStat(EWeaponStatId::Range, 200.0f, 300.0f)
            .AddWeaponPart(Ammo,     steps, 1.1f, 1.1f,     1.1f, 1.25f, 1.5f).AddStat(EWeaponStatId::Velocity, 1800.0f, 2700.0f)
            .AddWeaponPart(Stock,    steps, 0.9f, row.StockHeadshotEventMultiplier, 0.9f, 0.8f, 0.7f)
                .AddStat(EWeaponStatId::Reload, row.ReloadMin, row.ReloadMax);
        // clang-format on
    }
}

} // namespace ServerData
