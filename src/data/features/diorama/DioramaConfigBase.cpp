/*
 * Looks up diorama towns, turns reward slots into investment thresholds and checks the finished
 * configuration. Reward slots are fractions of a town's total cost and are shared by all towns, so
 * each town needs exactly one reward per slot. Validate belongs after the fill: it checks the
 * shared settings first, then duplicate towns, then each town by itself, and throws
 * std::logic_error at the first problem it meets.
 */
#include "data/features/diorama/DioramaConfigBase.h"

#include "platform/core/text/Format.h"
#include "engine/math/Math.h"

#include <ranges>
#include <set>

namespace ServerData
{

using OrvaneEngine::CMath;
using Platform::EnumName;
using Platform::Format;

const CDioramaTownConfig& CDioramaConfigBase::GetTown(EDioramaTownId townId) const
{
    for (const auto& town : _towns)
    {
        if (town.TownId() == townId)
        {
            return town;
        }
    }
    throw std::out_of_range(Format("Diorama town {0} is not configured.", EnumName(townId)));
}

int CDioramaConfigBase::GetRewardThresholdInvested(EDioramaTownId townId, int slotIndex) const
{
    // The index is tested before the town is looked up, so a bad slot is reported even when the
    // town is unknown too. It also makes the cast to an unsigned index below valid.
    if (slotIndex < 0 || slotIndex >= static_cast<int>(_rewardSlots.size()))
    {
        throw std::out_of_range(Format("Diorama reward slot {0} is out of range.", slotIndex));
    }
    // The product stays a float: widened first, 0.1 of 10 would need 2 instead of 1.
    float threshold = _rewardSlots[static_cast<std::size_t>(slotIndex)] * static_cast<float>(GetTown(townId).GetTotalCost());
    // Rounding up means the threshold is not reached below the full fraction: a quarter of 600 is
    // 150, while a quarter of 310 is 77.5 and needs 78.
    return CMath::CeilToInt(threshold);
}

CDioramaTownConfig& CDioramaConfigBase::AddTown(EDioramaTownId townId)
{
    if (townId == EDioramaTownId::None)
    {
        throw std::invalid_argument("Diorama town id None is not allowed.");
    }
    // The town starts without parts or rewards and the caller fills it through the returned
    // reference, so its contents can only be checked later, by Validate. Duplicate ids are also
    // left to Validate.
    return _towns.emplace_back(townId);
}

void CDioramaConfigBase::Validate() const
{
    if (_buildCurrencyPerMission < 1)
    {
        throw std::logic_error("Diorama build currency per mission must be positive.");
    }
    // Slots come before towns because ValidateTown measures each town's reward count against them.
    ValidateRewardSlots();
    std::set<EDioramaTownId> seen;
    for (const auto& town : _towns)
    {
        if (!seen.insert(town.TownId()).second)
        {
            throw std::logic_error(Format("Diorama town {0} is defined more than once.", EnumName(town.TownId())));
        }
    }
    for (const auto& town : _towns)
    {
        ValidateTown(town);
    }
}

void CDioramaConfigBase::ValidateRewardSlots() const
{
    if (_rewardSlots.empty())
    {
        throw std::logic_error("Diorama reward slots are not configured.");
    }
    for (std::size_t i = 0; i < _rewardSlots.size(); ++i)
    {
        float slot = _rewardSlots[i];
        // The negated form also rejects NaN, for which both comparisons are false.
        if (!(slot > 0.0f && slot <= 1.0f))
        {
            throw std::logic_error(Format("Diorama reward slot {0} must be in (0, 1], got {1}.", static_cast<int>(i), slot));
        }
        // Equal neighbours fail as well, so 0.5 followed by 0.5 is refused.
        if (i > 0 && !(slot > _rewardSlots[i - 1]))
        {
            throw std::logic_error("Diorama reward slots must be in ascending order.");
        }
    }
}

void CDioramaConfigBase::ValidateTown(const CDioramaTownConfig& town) const
{
    std::string townName = EnumName(town.TownId());
    if (town.Parts().empty())
    {
        throw std::logic_error(Format("Diorama town {0} has no parts.", townName));
    }
    if (town.Rewards().size() != _rewardSlots.size())
    {
        throw std::logic_error(Format("Diorama town {0} has {1} rewards, expected {2} (one per reward slot).", townName,
                                      static_cast<int>(town.Rewards().size()), static_cast<int>(_rewardSlots.size())));
    }
    const auto& partEnum = town.GetPartEnumType();
    std::set<int> present;
    for (const auto& part : town.Parts())
    {
        // Zero is tested separately because it stands for None, which the enum may well define.
        if (part.PartId == 0 || !partEnum.IsDefined(part.PartId))
        {
            throw std::logic_error(Format("Diorama town {0} part {1} is not a valid {2} value (None is not allowed).", townName,
                                          part.PartId, partEnum.Name()));
        }
        if (!present.insert(part.PartId).second)
        {
            throw std::logic_error(Format("Diorama town {0} defines part {1} more than once.", townName, partEnum.ValueName(part.PartId)));
        }
    }
    // Values the enum defines but the town lacks are collected by name, leaving out zero. For
    // values 1 to 4 and parts 1, 2 and 4, the list holds the name of 3. Together with the loop
    // above, this makes a town use each nonzero value of its part enum exactly once, so a new enum
    // value also needs a part in the town.
    const std::string missing = Platform::Join(
        partEnum.Values() | std::views::filter([&](const auto& value) { return value.Value != 0 && !present.contains(value.Value); }) |
            std::views::transform([](const auto& value) { return value.Name; }),
        ", ");
    if (!missing.empty())
    {
        throw std::logic_error(Format("Diorama town {0} is missing parts from {1}: {2}.", townName, partEnum.Name(), missing));
    }
}

} // namespace ServerData
