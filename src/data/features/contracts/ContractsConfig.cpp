/*
 * Lists the daily, weekly and live-event contracts and registers them when the config is
 * constructed. Daily and weekly contracts are written out as calls, each with a number and a
 * reward, beside one main contract for the whole set. Live-event contracts come from three
 * constant tables, one per variant, which nested loops feed to a builder in table order. The
 * position of a table, and of an instance within its line, therefore carries meaning.
 */
#include "data/features/contracts/ContractsConfig.h"

#include "data/values/ConsumableValueEntity.h"

namespace ServerData
{

namespace
{

using Id = EContractId;
using Currency = CConsumableValueEntity;

/// The instances of one live-event contract id in one variant, slot 0 first: target and event points.
struct SLiveEventLine
{
    // The type is spelled out because the member takes the name of the Id alias above.
    EContractId Id;
    std::vector<std::pair<int, int>> Instances;
};

// clang-format off
const std::vector<SLiveEventLine> LiveEventVariant0{
    {Id::CompleteXCampaignMissions, {{3, 8}, {10, 11}, {30, 14}, {55, 17}, {85, 75}}},
    {Id::CompleteXBossMissions,     {{1, 5}, {3, 8}, {8, 11}, {13, 14}}},
    {Id::UpgradeAnyWeaponXTimes,    {{5, 5}, {15, 7}, {35, 10}, {75, 13}}},
    {Id::GetXHeadshots,             {{10, 7}, {50, 10}, {150, 13}, {300, 16}}},
    {Id::WatchAdsXTimes,            {{1, 10}, {3, 14}, {10, 18}, {30, 22}}},
    {Id::CompleteChapter,           {{1, 6}, {2, 9}, {3, 12}, {4, 15}}},
    {Id::GetXMovingKills,           {{3, 2}, {10, 4}, {30, 6}, {80, 8}}},
    {Id::GetXExplosiveKills,        {{2, 2}, {10, 4}, {25, 6}, {100, 8}}},
    {Id::CompleteXDefendMissions,   {{1, 2}, {3, 4}, {6, 6}, {10, 8}}},
};

// Each contract id is worth the same points in total as in variant 0, and each variant adds up to
// 410. Most later targets are lower here. CompleteChapter has three instances instead of four, so
// its last one pays 27, the 12 and 15 of variant 0 together.
const std::vector<SLiveEventLine> LiveEventVariant1{
    {Id::CompleteXCampaignMissions, {{3, 8}, {10, 11}, {20, 14}, {30, 17}, {45, 75}}},
    {Id::CompleteXBossMissions,     {{1, 5}, {3, 8}, {5, 11}, {7, 14}}},
    {Id::UpgradeAnyWeaponXTimes,    {{5, 5}, {15, 7}, {25, 10}, {40, 13}}},
    {Id::GetXHeadshots,             {{10, 7}, {30, 10}, {80, 13}, {150, 16}}},
    {Id::WatchAdsXTimes,            {{1, 10}, {3, 14}, {8, 18}, {18, 22}}},
    {Id::CompleteChapter,           {{1, 6}, {2, 9}, {3, 27}}},
    {Id::GetXMovingKills,           {{3, 2}, {10, 4}, {25, 6}, {50, 8}}},
    {Id::GetXExplosiveKills,        {{2, 2}, {10, 4}, {30, 6}, {60, 8}}},
    {Id::CompleteXDefendMissions,   {{1, 2}, {2, 4}, {4, 6}, {6, 8}}},
};

// Keeps the targets of variant 0 and adds one further instance to each line without raising its
// total. For most lines the last payout is split: the 14 points for 13 boss missions become 7 at
// 13 and 7 at 19. The campaign line spreads its middle points anew and keeps 75 for the last
// instance.
const std::vector<SLiveEventLine> LiveEventVariant2{
    {Id::CompleteXCampaignMissions, {{3, 8}, {10, 8}, {30, 11}, {55, 12}, {85, 11}, {125, 75}}},
    {Id::CompleteXBossMissions,     {{1, 5}, {3, 8}, {8, 11}, {13, 7}, {19, 7}}},
    {Id::UpgradeAnyWeaponXTimes,    {{5, 5}, {15, 7}, {35, 10}, {75, 6}, {110, 7}}},
    {Id::GetXHeadshots,             {{10, 7}, {50, 10}, {150, 13}, {300, 8}, {450, 8}}},
    {Id::WatchAdsXTimes,            {{1, 10}, {3, 14}, {10, 18}, {30, 11}, {45, 11}}},
    {Id::CompleteChapter,           {{1, 6}, {2, 9}, {3, 12}, {4, 7}, {6, 8}}},
    {Id::GetXMovingKills,           {{3, 2}, {10, 4}, {30, 6}, {80, 4}, {120, 4}}},
    {Id::GetXExplosiveKills,        {{2, 2}, {10, 4}, {25, 6}, {100, 4}, {150, 4}}},
    {Id::CompleteXDefendMissions,   {{1, 2}, {3, 4}, {6, 6}, {10, 4}, {15, 4}}},
};
// clang-format on

} // namespace

// The live-event tables are namespace-scope vectors filled during static initialization, so a
// config must not be constructed before that has run for this source file.
CContractsConfig::CContractsConfig()
{
    AddDailyContracts();
    AddWeeklyContracts();
    AddLiveEventContracts();
}

void CContractsConfig::AddDailyContracts()
{
    // clang-format off
    AddContractMain(Id::CompleteAllDailyContractsXTimes, EContractType::Daily, Currency::HardCurrency(10));
    // The five contracts below add up to 320 soft currency, 4 energy and 4 hard currency, and the
    // main contract above adds 10 hard currency.
    AddDailyContract(Id::CompleteXCampaignMissions,  5, Currency::SoftCurrency(160));
    AddDailyContract(Id::UpgradeAnyWeaponXTimes,     4, Currency::Energy(2));
    AddDailyContract(Id::CompleteXBossMissions,      1, Currency::HardCurrency(4));
    AddDailyContract(Id::GetXHeadshots,             10, Currency::SoftCurrency(160));
    AddDailyContract(Id::CompleteXDefendMissions,    1, Currency::Energy(2));
    // clang-format on
}

void CContractsConfig::AddWeeklyContracts()
{
    // clang-format off
    AddContractMain(Id::CompleteAllWeeklyContracts, EContractType::Weekly, Currency::HardCurrency(40));
    // 25 is five full sets of the five daily contracts.
    AddWeeklyContract(Id::CompleteDailyContractXTimes,  25, Currency::HardCurrency(10));
    AddWeeklyContract(Id::CompleteAnyMission,            3, Currency::Energy(2));
    AddWeeklyContract(Id::CompleteChapter,               1, Currency::SoftCurrency(500));
    // Seven times the daily target of 5 is 35, so the daily contracts alone do not reach 55. The
    // same holds for upgrades, 28 of 40, boss missions, 7 of 10, and headshots, 70 of 100.
    AddWeeklyContract(Id::CompleteXCampaignMissions,    55, Currency::SoftCurrency(500));
    AddWeeklyContract(Id::UpgradeAnyWeaponXTimes,       40, Currency::Energy(10));
    AddWeeklyContract(Id::CompleteXBossMissions,        10, Currency::HardCurrency(10));
    AddWeeklyContract(Id::GetXHeadshots,               100, Currency::SoftCurrency(500));
    AddWeeklyContract(Id::CompleteXDefendMissions,       5, Currency::Energy(10));
    // clang-format on
}

void CContractsConfig::AddLiveEventContracts()
{
    auto builder = GetLiveEventContractsBuilder();
    int variant = 0;
    // The variant number is the position in this list, so a new table belongs at the end. Pointers
    // are listed because a braced list of the vectors themselves would copy them.
    for (const auto* lines : {&LiveEventVariant0, &LiveEventVariant1, &LiveEventVariant2})
    {
        // Must come before the variant's contracts, since AddContract is given no variant number.
        builder.AddVariant(variant++);
        for (const auto& line : *lines)
        {
            for (const auto& [target, points] : line.Instances)
            {
                // No slot number is passed, so the order of the calls is all that tells the
                // instances of an id apart. Variant 0 starts with target 3 for 8 points, then
                // target 10 for 11.
                builder.AddContract(line.Id, target, points);
            }
        }
    }
}

} // namespace ServerData
