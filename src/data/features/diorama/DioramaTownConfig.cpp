/*
 * Collects the parts and rewards of one town and works out how far an investment has built it. The
 * order of AddPart calls is the build order that GetPartStates fills, and the order of reward
 * calls sets the slot indexes. Totals are summed from the part list on each call, so they follow
 * every part added.
 */
#include "data/features/diorama/DioramaTownConfig.h"

#include "platform/core/text/Format.h"
#include "engine/math/Math.h"
#include "data/values/ConsumableValueEntity.h"

namespace ServerData
{

using OrvaneEngine::CMath;
using Platform::EnumName;
using Platform::Format;

CDioramaTownConfig& CDioramaTownConfig::AddPart(SDioramaPart part, int cost)
{
    const auto& expected = GetPartEnumType();
    // Comparing addresses is enough because Of<E>() keeps one static instance per enumeration. A
    // Miami part given to London is caught even when both values are 1.
    if (part.Enum != &expected)
    {
        throw std::invalid_argument(Format("Diorama town {0} part must use enum {1}, got {2}.{3}.", EnumName(_townId), expected.Name(),
                                           part.Enum->Name(), part.Name()));
    }
    // A minimum of 1 keeps the divisors in Fraction and GetProgress above zero once a part exists.
    if (cost < 1)
    {
        throw std::invalid_argument(
            Format("Diorama town {0} part {1} must have a positive cost, got {2}.", EnumName(_townId), part.Name(), cost));
    }
    _parts.push_back({part.Value, cost});
    return *this;
}

CDioramaTownConfig& CDioramaTownConfig::AddCurrencyReward(std::shared_ptr<CConsumableValueEntity> reward)
{
    _rewards.push_back(CDioramaRewardConfig::Currency(std::move(reward)));
    return *this;
}

CDioramaTownConfig& CDioramaTownConfig::AddPerkReward(EPerkId targetPerk, std::shared_ptr<CConsumableValueEntity> fallbackReward)
{
    _rewards.push_back(CDioramaRewardConfig::Perk(targetPerk, std::move(fallbackReward)));
    return *this;
}

const CDioramaRewardConfig& CDioramaTownConfig::GetReward(int slotIndex) const
{
    if (slotIndex < 0 || slotIndex >= static_cast<int>(_rewards.size()))
    {
        throw std::out_of_range(Format("Diorama town {0} reward slot {1} is out of range.", EnumName(_townId), slotIndex));
    }
    // The reference lasts only until another reward is added, which may reallocate the vector.
    return _rewards[static_cast<std::size_t>(slotIndex)];
}

int CDioramaTownConfig::GetTotalCost() const
{
    int total = 0;
    for (const auto& part : _parts)
    {
        total += part.Cost;
    }
    return total;
}

float CDioramaTownConfig::GetProgress(int invested) const
{
    // With a total of 400, investing 100 gives 0.25 and 500 is clamped to 1.
    return CMath::Clamp01(static_cast<float>(invested) / static_cast<float>(GetTotalCost()));
}

std::vector<CDioramaTownConfig::SDioramaPartState> CDioramaTownConfig::GetPartStates(int invested) const
{
    std::vector<SDioramaPartState> states;
    states.reserve(_parts.size());
    // Negative input counts as 0. With costs 100, 200 and 300, an investment of 250 fills 100, 150
    // and 0; whatever exceeds the total of 600 is dropped.
    int remaining = std::max(invested, 0);
    for (const auto& part : _parts)
    {
        int filled = std::min(remaining, part.Cost);
        remaining -= filled;
        states.push_back({filled, part.PartId, part.Cost});
    }
    return states;
}

const CDioramaPartEnum& CDioramaTownConfig::GetPartEnumType() const
{
    // London gives "ServerData.EDioramaLondonPart". None has no matching enumeration, so even
    // AddPart throws std::out_of_range for it.
    std::string fullName = Format("ServerData.EDiorama{0}Part", EnumName(_townId));
    if (const auto* partEnum = CDioramaPartEnum::Find(fullName))
    {
        return *partEnum;
    }
    throw std::out_of_range(Format("Diorama part enum {0} for town {1} not found.", fullName, EnumName(_townId)));
}

} // namespace ServerData
