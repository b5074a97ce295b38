#include "data/features/liveevents/LiveEventRewards.h"

#include "data/records/values/RewardGeneratorDto.h"
#include "data/records/values/ValueEntityDto.h"

#include <memory>

namespace ServerData
{

namespace LiveEventRewardsTable
{

/// A milestone: its threshold in event points and what it pays. A rifle row pays the rifle, or the amount of gold
/// beside it to a player who owns the rifle already (from an earlier run of the event).
struct SMilestoneRow
{
    int RequiredPoints;
    EValueEntity Reward;
    int Count;
};

constexpr int RifleOwnedGold = 60;

// clang-format off
constexpr SMilestoneRow HolidayTrack[] = {
    { 10, EValueEntity::SoftCurrency,     250},
    { 25, EValueEntity::HardCurrency,       5},
    { 45, EValueEntity::Energy,             5},
    { 70, EValueEntity::SoftCurrency,     600},
    {100, EValueEntity::HardCurrency,      10},
    {130, EValueEntity::Energy,            10},
    {165, EValueEntity::SoftCurrency,    1200},
    {200, EValueEntity::Reindeer_Reaper, RifleOwnedGold},
};

constexpr SMilestoneRow BlacklistTrack[] = {
    { 15, EValueEntity::SoftCurrency,   300},
    { 35, EValueEntity::HardCurrency,     8},
    { 65, EValueEntity::Energy,           8},
    {100, EValueEntity::SoftCurrency,   900},
    {140, EValueEntity::HardCurrency,    20},
    {180, EValueEntity::SRK_Nightfall, RifleOwnedGold},
};
// clang-format on

static_assert(std::size(BlacklistTrack) == CLiveEventRewards::BlacklistRewardCardCount,
              "the blacklist track has one milestone per reward card of its menu");

/// Weapon tags are the value entities from the first rifle's on.
bool IsRifle(EValueEntity id)
{
    return static_cast<int>(id) >= static_cast<int>(EValueEntity::Kar98);
}

std::shared_ptr<IRewardGeneratorDto> GeneratorOf(const SMilestoneRow& row)
{
    if (IsRifle(row.Reward))
    {
        return std::make_shared<COwnedFallbackRewardGeneratorDto>(
            std::make_shared<CTagValueEntityDto>(row.Reward),
            std::make_shared<CConsumableValueEntityDto>(EValueEntity::HardCurrency, row.Count));
    }
    return std::make_shared<CConstantRewardGeneratorDto>(std::make_shared<CConsumableValueEntityDto>(row.Reward, row.Count));
}

template <std::size_t N>
std::vector<CLiveEventProgressRewardDto> Milestones(const SMilestoneRow (&track)[N])
{
    std::vector<CLiveEventProgressRewardDto> milestones;
    for (const auto& row : track)
    {
        milestones.emplace_back(row.RequiredPoints, GeneratorOf(row));
    }
    return milestones;
}

} // namespace LiveEventRewardsTable

std::vector<CLiveEventProgressRewardDto> CLiveEventRewards::Of(ELiveEvent event)
{
    using namespace LiveEventRewardsTable;
    switch (event)
    {
    case ELiveEvent::ChristmasEvent:
        return Milestones(HolidayTrack);
    case ELiveEvent::BlacklistEvent:
        return Milestones(BlacklistTrack);
    default:
        return {};
    }
}

} // namespace ServerData
