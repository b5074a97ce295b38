/*
 * Fills the chest room's table in one builder chain, whose closing Build call hands the collected
 * chests and key counts to this object's base class.
 */
#include "data/features/chestroom/ChestRoomConfig.h"

#include "data/features/chestroom/ChestRoomConfigBuilder.h"
#include "data/values/ConsumableValueEntity.h"
#include "data/values/TagValueEntity.h"

namespace ServerData
{

// The eight AddSlot calls take open orders 1 to 8, which makes the best-prize chest order 9;
// moving a row renumbers the chests. WithMultiplier and AddVariant act on the chest started before
// them, so they must stay behind their own AddSlot. Each chest's two weights add up to 1, as in
// 0.35 and 0.65. The first ad grants 3 keys, as many as the room requires, and later ads grant 1.
CChestRoomConfig::CChestRoomConfig()
{
    constexpr auto Hard = EValueEntity::HardCurrency;
    constexpr auto Soft = EValueEntity::SoftCurrency;
    // clang-format off
    CChestRoomConfigBuilder()
        .WithRequiredKeys(3)
        .WithAdKeyRewards({3, 1, 1, 1})
        // Chests in open order; the hard-currency variant comes first: amounts from-to, both included, and weight.
        .AddSlot().WithMultiplier(1).AddVariant(Hard, 1, 1, 0.35f).AddVariant(Soft,   5,  10, 0.65f)
        .AddSlot().WithMultiplier(1).AddVariant(Hard, 1, 1, 0.35f).AddVariant(Soft,   5,  10, 0.65f)
        .AddSlot().WithMultiplier(1).AddVariant(Hard, 1, 1, 0.35f).AddVariant(Soft,   5,  10, 0.65f)
        .AddSlot().WithMultiplier(3).AddVariant(Hard, 1, 2, 0.3f) .AddVariant(Soft,  15,  30, 0.7f)
        .AddSlot().WithMultiplier(3).AddVariant(Hard, 1, 2, 0.3f) .AddVariant(Soft,  15,  30, 0.7f)
        .AddSlot().WithMultiplier(3).AddVariant(Hard, 1, 2, 0.3f) .AddVariant(Soft,  15,  30, 0.7f)
        .AddSlot().WithMultiplier(5).AddVariant(Hard, 2, 4, 0.5f) .AddVariant(Soft, 100, 120, 0.5f)
        .AddSlot().WithMultiplier(7).AddVariant(Hard, 3, 5, 0.5f) .AddVariant(Soft, 130, 150, 0.5f)
        .AddBestPrizeSlot().WithMultiplier(10)
            .AddCyclingPrize(CTagValueEntity::Weapon(EValueEntity::DetonatorX33))
            .AddOneTimePrize(CTagValueEntity::Avatar(EValueEntity::Avatar_KeyDrone))
            .AddOneTimePrize(CTagValueEntity::Avatar(EValueEntity::Avatar_KeyChest))
            .WithFallback(CConsumableValueEntity::HardCurrency(10))
        .Build(*this);
    // clang-format on
}

} // namespace ServerData
