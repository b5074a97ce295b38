#pragma once

#include "platform/core/text/EnumNames.h"

#include <cstddef>
#include <cstdint>
#include <functional>

namespace ServerData
{

/// A playable level. The values go in steps of 50 so that later levels of a location fit between them.
enum class EMissionId : std::int32_t
{
    None = 0,
    AfghanistanBase01Mission1 = 1,
    IraqStreets01Mission1 = 50,
    IraqEmbassy01Mission1 = 100,
    IraqOilFields01Mission1 = 150,
    AfghanistanHideout01Mission1 = 200,
    AfghanistanRiverCrash01Mission1 = 250,
    AfghanistanCity01Mission1 = 300,
    EuropePowerPlant01Mission1 = 350,
    EuropeFactory01Mission1 = 400,
    SiberiaArcticBase01Mission1 = 450,
    SiberiaSubmarineDock01Mission1 = 500,
    EuropeDam01Mission1 = 550,
    SiberiaAmmoWarehouse01Mission1 = 600,
    SouthAmericaCartelMansion01Mission1 = 650,
    SouthAmericaFavela01Mission1 = 700,
    SouthAmericaRiverPort01Mission1 = 750,
    FakeDuelMission = 100000,
    Test_1 = 1000000,
    Test_2 = 1000001,
    Test_3 = 1000002,
};
ENUM_NAMES(EMissionId, None, AfghanistanBase01Mission1, IraqStreets01Mission1, IraqEmbassy01Mission1, IraqOilFields01Mission1,
           AfghanistanHideout01Mission1, AfghanistanRiverCrash01Mission1, AfghanistanCity01Mission1, EuropePowerPlant01Mission1,
           EuropeFactory01Mission1, SiberiaArcticBase01Mission1, SiberiaSubmarineDock01Mission1, EuropeDam01Mission1,
           SiberiaAmmoWarehouse01Mission1, SouthAmericaCartelMansion01Mission1, SouthAmericaFavela01Mission1,
           SouthAmericaRiverPort01Mission1, FakeDuelMission, Test_1, Test_2, Test_3)

/// One level script of a level.
enum class EMissionVariant : std::int32_t
{
    Default = 0,
    Variant1 = 1,
    Variant2,
    Variant3,
    Variant4,
    Variant5,
    Variant6,
    Variant7,
    Variant8,
    Variant9,
    Variant10,
    Variant11,
    Variant12,
    Variant13,
    VariantDuel1 = 51,
    VariantDuel2 = 52,
    Default_Short = 100,
    Variant1_Short,
    Variant2_Short,
    Variant3_Short,
    Variant4_Short,
    Variant5_Short,
    Variant6_Short,
    Variant7_Short,
    Variant8_Short,
    Variant9_Short,
    Variant3_boss_ab = 203,
    Variant5_boss_ab = 205,
    Variant7_boss_ab = 207,
    Variant8_boss_ab = 208,
    Variant1_mar = 301,
};
ENUM_NAMES(EMissionVariant, Default, Variant1, Variant2, Variant3, Variant4, Variant5, Variant6, Variant7, Variant8, Variant9, Variant10,
           Variant11, Variant12, Variant13, VariantDuel1, VariantDuel2, Default_Short, Variant1_Short, Variant2_Short, Variant3_Short,
           Variant4_Short, Variant5_Short, Variant6_Short, Variant7_Short, Variant8_Short, Variant9_Short, Variant3_boss_ab,
           Variant5_boss_ab, Variant7_boss_ab, Variant8_boss_ab, Variant1_mar)

/// The icon of a mission on the campaign path.
enum class EMissionIcon : std::int32_t
{
    None = 0,
    DroneIcon = 1,
    GasIcon = 2,
    HelicopterIcon = 3,
    VanIcon = 4,
};
ENUM_NAMES(EMissionIcon, None, DroneIcon, GasIcon, HelicopterIcon, VanIcon)

/// The poster art of a mission on the campaign path.
enum class EMissionPoster : std::int32_t
{
    None = 0,
    Tank = 1,
    Hostage = 2,
    Paratrooper = 3,
    ExplosiveBarrel = 4,
    MachineGun = 5,
    Truck = 6,
    Boat = 7,
    Humvee = 8,
    Helicopter = 9,
    Drone = 10,
    WomanHostage = 11,
};
ENUM_NAMES(EMissionPoster, None, Tank, Hostage, Paratrooper, ExplosiveBarrel, MachineGun, Truck, Boat, Humvee, Helicopter, Drone,
           WomanHostage)

/// The key of one playable level script: a level and its variant. The icon and poster only dress the mission on
/// the campaign path, so they take no part in equality or hashing.
class CMissionId final
{
public:
    constexpr CMissionId(EMissionId id, EMissionVariant variantId, EMissionIcon icon = EMissionIcon::None,
                         EMissionPoster poster = EMissionPoster::None)
        : _id(id), _variantId(variantId), _icon(icon), _poster(poster)
    {
    }

    constexpr EMissionId Id() const { return _id; }
    constexpr EMissionVariant VariantId() const { return _variantId; }
    constexpr EMissionIcon Icon() const { return _icon; }
    constexpr EMissionPoster Poster() const { return _poster; }

    constexpr bool operator==(const CMissionId& other) const { return _id == other._id && _variantId == other._variantId; }

    /// 10 x id + variant, wrapping in 32 bits as the stored hashes do.
    constexpr std::int32_t Hash() const
    {
        auto hash = 10u * static_cast<std::uint32_t>(_id) + static_cast<std::uint32_t>(_variantId);
        return static_cast<std::int32_t>(hash);
    }

private:
    EMissionId _id;
    EMissionVariant _variantId;
    EMissionIcon _icon;
    EMissionPoster _poster;
};

} // namespace ServerData

template <>
struct std::hash<ServerData::CMissionId>
{
    std::size_t operator()(const ServerData::CMissionId& missionId) const noexcept { return static_cast<std::size_t>(missionId.Hash()); }
};
