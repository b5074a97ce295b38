/*
 * Registers the currencies in the shared registry under the Currency tag as soon as the group is
 * constructed.
 */
#include "data/values/entities/CurrencyEntities.h"

#include <array>

namespace ServerData
{

CCurrencyEntities::CCurrencyEntities(CEntityConfigs& allEntityConfigs) : CBaseValueEntities(allEntityConfigs, EValueEntityTags::Currency)
{
    constexpr std::array entities = {
        EValueEntity::SoftCurrency, EValueEntity::HardCurrency, EValueEntity::Energy,   EValueEntity::Star,          EValueEntity::SkipIts,
        EValueEntity::EventPoint,   EValueEntity::Signal,       EValueEntity::CareerXp, EValueEntity::BuildCurrency,
    };
    for (auto id : entities)
    {
        // Uses the overload without extra tags, so a config that has none receives just the
        // group's Currency tag.
        AddEntity(CValueEntityConfig(id, EValueEntity::None));
    }
    // Runs after the loop, so that the check sees all the currencies registered.
    AllEntityConfigs().ValidateConfigs();
}

} // namespace ServerData
