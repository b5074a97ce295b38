/*
 * Turns a consumable's amount into a particle count through one of two step tables, chosen by
 * whether the entity is career experience.
 */
#include "game/ui/particles/UiParticleCountProvider.h"

#include "data/values/ConsumableValueEntity.h"

#include <stdexcept>

namespace Morvik
{

int CUiParticleCountProvider::GetCount(const ServerData::IValueEntity& entity) const
{
    const auto* consumable = dynamic_cast<const ServerData::CConsumableValueEntity*>(&entity);
    if (!consumable)
    {
        throw std::invalid_argument("Invalid entity type");
    }
    if (consumable->Id() == ServerData::EValueEntity::CareerXp)
    {
        return CountFor(consumable->Count(), _careerXpCountThreshold, _careerXpParticleCount);
    }
    return CountFor(consumable->Count(), _consumableCountThreshold, _particleCount);
}

// Each count belongs to the range above its threshold, hence the index one lower: 30 of an
// ordinary consumable stops at threshold 50 (index 2) and gives counts[1], 7. Amounts over the
// last threshold get the last count.
int CUiParticleCountProvider::CountFor(int amount, const std::array<int, 6>& thresholds, const std::array<int, 6>& counts)
{
    for (std::size_t i = 0; i < thresholds.size(); ++i)
    {
        if (thresholds[i] >= amount)
        {
            // Up to the first step every unit is a particle of its own.
            return i == 0 ? amount : counts[i - 1];
        }
    }
    return counts.back();
}

} // namespace Morvik
