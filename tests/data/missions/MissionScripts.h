#pragma once

#include "data/missions/MissionVariants.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <vector>

/// What the tests of the mission scripts read from them: the registry, its waves, and who and what they bring.
namespace MissionTests
{

using namespace ServerData;

inline const CMissionVariants& Registry()
{
    static const CMissionVariants registry;
    return registry;
}

inline std::vector<const CMissionWave*> Waves(const CMissionVariantConfig& config)
{
    std::vector<const CMissionWave*> waves;
    for (const auto& event : config.MissionEvents())
    {
        if (const auto* wave = dynamic_cast<const CMissionWave*>(event.get()))
        {
            waves.push_back(wave);
        }
    }
    return waves;
}

/// Hostile characters of every wave, vehicle crews included and tanks excluded.
inline int CountEnemies(const CMissionVariantConfig& config)
{
    int enemies = 0;
    for (const auto* wave : Waves(config))
    {
        for (const auto& spawn : wave->Spawns())
        {
            if (spawn.TryGetInfo(ESpawnInfo::CharacterSpawn) != nullptr && spawn.TryGetInfo(ESpawnInfo::FriendlyFraction) == nullptr)
            {
                ++enemies;
            }
            if (const auto* vehicle = spawn.TryGetInfo<CVehicleSpawn>(ESpawnInfo::TransportSpawn))
            {
                enemies += (vehicle->DriverId != ECharacterId::None) + (vehicle->SpecialCharacterId != ECharacterId::None) +
                           static_cast<int>(vehicle->PassengerCharacterIds().size());
            }
        }
    }
    return enemies;
}

/// Whoever a spawn brings: the man on foot, or the vehicle's driver, its special character and its passengers.
inline std::vector<ECharacterId> Crew(const CMissionSpawn& spawn)
{
    std::vector<ECharacterId> characters;
    if (const auto* character = spawn.TryGetInfo<CCharacterSpawn>(ESpawnInfo::CharacterSpawn))
    {
        characters.push_back(character->CharacterId);
    }
    if (const auto* vehicle = spawn.TryGetInfo<CVehicleSpawn>(ESpawnInfo::TransportSpawn))
    {
        characters.push_back(vehicle->DriverId);
        characters.push_back(vehicle->SpecialCharacterId);
        for (const auto& [passenger, required] : vehicle->PassengerCharacterIds())
        {
            characters.push_back(passenger);
        }
    }
    return characters;
}

/// Every man of every variant of the mission, on foot or in a seat, is one of these.
inline void ExpectOnlyCharacters(EMissionId mission, std::initializer_list<ECharacterId> allowed)
{
    for (auto variant : Registry().GetVariantIdsForMissionOrEmpty(mission))
    {
        for (const auto* wave : Waves(Registry().GetVariantConfig(mission, variant)))
        {
            for (const auto& spawn : wave->Spawns())
            {
                for (auto id : Crew(spawn))
                {
                    EXPECT_TRUE(id == ECharacterId::None || std::ranges::find(allowed, id) != allowed.end())
                        << Platform::EnumName(variant) << " " << Platform::EnumName(id);
                }
            }
        }
    }
}

/// The allies that fight beside the player in the wave.
inline int CountAllies(const CMissionWave& wave)
{
    return static_cast<int>(std::ranges::count_if(wave.Spawns(), [](const CMissionSpawn& spawn)
                                                  { return spawn.TryGetInfo(ESpawnInfo::FriendlyFraction) != nullptr; }));
}

/// The waves that end after their time, whoever still stands.
inline int CountTimedWaves(const std::vector<const CMissionWave*>& waves)
{
    return static_cast<int>(std::ranges::count_if(waves, [](const CMissionWave* wave) { return wave->EndInTime; }));
}

/// Only these variants of the mission open with a wave that ends after its time, of that many seconds; no other wave
/// of the mission ends so.
inline void ExpectTimedOpeningOnlyIn(EMissionId mission, std::initializer_list<EMissionVariant> timed, float seconds)
{
    for (auto variant : Registry().GetVariantIdsForMissionOrEmpty(mission))
    {
        const auto waves = Waves(Registry().GetVariantConfig(mission, variant));
        const bool opensTimed = std::ranges::find(timed, variant) != timed.end();
        EXPECT_EQ(CountTimedWaves(waves), opensTimed ? 1 : 0) << Platform::EnumName(variant);
        EXPECT_EQ(waves[0]->EndTimeInSec(), opensTimed ? seconds : 0.0f) << Platform::EnumName(variant);
    }
}

/// Only the mission's defence, when it has one, is fought in defence waves, beside that many allies; every other
/// variant's waves are plain ones without allies.
inline void ExpectDefenceOnlyIn(EMissionId mission, std::optional<EMissionVariant> defence, int allies)
{
    for (auto variant : Registry().GetVariantIdsForMissionOrEmpty(mission))
    {
        const bool defends = variant == defence;
        int found = 0;
        for (const auto* wave : Waves(Registry().GetVariantConfig(mission, variant)))
        {
            EXPECT_EQ(wave->WaveType(), defends ? EMissionWaveType::Defence : EMissionWaveType::Normal) << Platform::EnumName(variant);
            found += CountAllies(*wave);
        }
        EXPECT_EQ(found, defends ? allies : 0) << Platform::EnumName(variant);
    }
}

/// The tanks of every wave.
inline int CountTanks(const CMissionVariantConfig& config)
{
    int tanks = 0;
    for (const auto* wave : Waves(config))
    {
        for (const auto& spawn : wave->Spawns())
        {
            const auto* vehicle = spawn.TryGetInfo<CVehicleSpawn>(ESpawnInfo::TransportSpawn);
            tanks += vehicle != nullptr && vehicle->VehicleId == EVehicleId::Tank ? 1 : 0;
        }
    }
    return tanks;
}

template <class F>
void ForEachScript(F check)
{
    for (auto missionId : Registry().GetMissionIds())
    {
        for (auto variantId : Registry().GetVariantIdsForMissionOrEmpty(missionId))
        {
            SCOPED_TRACE(Platform::EnumName(missionId) + " " + Platform::EnumName(variantId));
            check(missionId, Registry().GetVariantConfig(missionId, variantId));
        }
    }
}

} // namespace MissionTests
