/*
 * Turns waypoint numbers into names and into lists of waypoints, all from one table of blocks. The
 * name table is built from the blocks on first use, then kept for EnumTable. WaypointRange uses
 * the same blocks to refuse a run that leaves its block, and the joining functions put several
 * runs together in the order given.
 */
#include "data/missions/WaypointId.h"

#include "platform/core/text/Format.h"

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

namespace ServerData
{

namespace WaypointNames
{

/// A block of waypoints: the name stem, the numbers its names run through and the value of the first.
struct SBlock
{
    std::string_view Stem;
    int FirstNumber;
    int LastNumber;
    // This needn't equal the number in the name: MountPoint1 has the value 1200.
    int FirstValue;
};

// Value ranges must not overlap, as BlockOf returns the first match; gaps are allowed. SpawnPoint
// stands here twice, for 1 to 90 and for 1100 to 1110, and counts as two blocks.
constexpr std::array<SBlock, 20> Blocks{{
    {"SpawnPoint", 1, 90, 1},           {"PoliceSpawnPoint", 1, 9, 91},
    {"VehicleSpawnPoint", 1, 20, 101},  {"BikeSpawnPoint", 1, 10, 151},
    {"StandPoint", 1, 60, 201},         {"CoverPoint", 1, 40, 301},
    {"PoliceCoverPoint", 1, 4, 371},    {"MovePoint", 1, 40, 401},
    {"DisembarkPoint", 1, 10, 501},     {"VehicleMovePoint", 1, 40, 601},
    {"BikeMovePoint", 1, 10, 651},      {"DroneSpawnPoint", 1, 20, 701},
    {"DroneKeySpawnPoint", 1, 3, 721},  {"DroneCombatPoint", 1, 7, 751},
    {"DroneMovePoint", 1, 30, 801},     {"TutorialSpawnPoint", 1, 4, 1001},
    {"TutorialCoverPoint", 1, 6, 1011}, {"SpawnPoint", 1100, 1110, 1100},
    {"MountPoint", 1, 5, 1200},         {"ParachuteSpawnPoint", 1, 17, 1300},
}};

struct STable
{
    std::vector<std::string> Names;
    std::vector<Platform::SEnumEntry<EWaypointId>> Entries;
};

const STable& Table()
{
    static const STable table = []
    {
        STable built;
        built.Names.emplace_back("None");
        std::vector<EWaypointId> values{EWaypointId::None};
        for (const auto& block : Blocks)
        {
            for (int number = block.FirstNumber; number <= block.LastNumber; ++number)
            {
                built.Names.push_back(std::string(block.Stem) + std::to_string(number));
                // For MountPoint3 this is 1200 + 3 - 1 = 1202; for SpawnPoint1105 it is 1100 +
                // 1105 - 1100 = 1105.
                values.push_back(static_cast<EWaypointId>(block.FirstValue + number - block.FirstNumber));
            }
        }
        // The names are complete before any view of them is taken.
        for (std::size_t i = 0; i < values.size(); ++i)
        {
            // A short string can hold its characters inside itself, so a Names vector still
            // growing could move them away from under earlier views.
            built.Entries.push_back({values[i], built.Names[i]});
        }
        return built;
    }();
    return table;
}

const SBlock* BlockOf(EWaypointId waypoint)
{
    auto value = static_cast<int>(waypoint);
    for (const auto& block : Blocks)
    {
        if (value >= block.FirstValue && value <= block.FirstValue + block.LastNumber - block.FirstNumber)
        {
            return &block;
        }
    }
    return nullptr;
}

} // namespace WaypointNames

// The argument only selects this overload; its value is not read.
std::span<const Platform::SEnumEntry<EWaypointId>> EnumTable(EWaypointId)
{
    return WaypointNames::Table().Entries;
}

std::vector<EWaypointId> WaypointRange(EWaypointId first, EWaypointId last)
{
    const auto* block = WaypointNames::BlockOf(first);
    // None and numbers in gaps have no block. SpawnPoint90 and PoliceSpawnPoint1 are neighbours,
    // 90 and 91, yet lie in different blocks and are refused. Equal ends pass and give one
    // waypoint.
    if (block == nullptr || block != WaypointNames::BlockOf(last) || last < first)
    {
        throw std::invalid_argument(
            Platform::Format("Waypoints {0} to {1} are not a range of one block.", Platform::EnumName(first), Platform::EnumName(last)));
    }
    std::vector<EWaypointId> range;
    for (auto value = static_cast<int>(first); value <= static_cast<int>(last); ++value)
    {
        range.push_back(static_cast<EWaypointId>(value));
    }
    return range;
}

std::vector<EWaypointId> Waypoints(std::initializer_list<std::vector<EWaypointId>> parts)
{
    std::vector<EWaypointId> joined;
    for (const auto& part : parts)
    {
        joined.insert(joined.end(), part.begin(), part.end());
    }
    return joined;
}

std::vector<EWaypointId> CoverAndStandPoints(EWaypointId lastCoverPoint, EWaypointId lastStandPoint)
{
    // Cover points come first: CoverPoint2 and StandPoint3 give 301, 302, 201, 202, 203.
    return Waypoints({WaypointRange(EWaypointId::CoverPoint1, lastCoverPoint), WaypointRange(EWaypointId::StandPoint1, lastStandPoint)});
}

} // namespace ServerData
