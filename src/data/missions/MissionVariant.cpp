/*
 * Stores a script's variants in a map for look-up by id, and their ids in a list that keeps the
 * order of adding.
 */
#include "data/missions/MissionVariant.h"

#include "platform/core/text/Format.h"
#include "engine/logging/OrvaneException.h"

#include <stdexcept>

namespace ServerData
{

CMissionVariant::~CMissionVariant() = default;

void CMissionVariant::AddVariant(CMissionVariantConfig variant)
{
    auto id = variant.VariantId();
    if (!_variants.TryAdd(id, std::make_unique<CMissionVariantConfig>(std::move(variant))))
    {
        throw std::invalid_argument(
            Platform::Format("Mission {0} has variant {1} more than once.", Platform::EnumName(MissionId()), Platform::EnumName(id)));
    }
    // Reached only when the map took the variant, so a refused duplicate leaves the id list
    // unchanged.
    _variantIds.push_back(id);
}

const CMissionVariantConfig& CMissionVariant::GetVariant(EMissionVariant variantId) const
{
    const auto* variant = _variants.Find(variantId);
    if (variant == nullptr)
    {
        throw OrvaneEngine::COrvaneException(Platform::Format("Unknown mission variant {0} for mission {1}", Platform::EnumName(variantId),
                                                              Platform::EnumName(MissionId())));
    }
    // Find points at the owning pointer, hence two dereferences; the config keeps its address as
    // more variants are added.
    return **variant;
}

} // namespace ServerData
