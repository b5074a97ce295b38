/*
 * Passes configs on to the shared registry, filling in the group's tags on the way.
 */
#include "data/values/entities/BaseValueEntities.h"

namespace ServerData
{

void CBaseValueEntities::AddEntity(CValueEntityConfig config)
{
    // A config that brings its own tags keeps them and does not receive the group's.
    if (config.Tags() == EValueEntityTags::None)
    {
        config.SetTags(_tagsToApply);
    }
    _allEntityConfigs->AddEntity(std::move(config));
}

void CBaseValueEntities::AddEntity(CValueEntityConfig config, EValueEntityTags tags)
{
    // Read before the move, after which config may no longer hold its id.
    const auto id = config.Id();
    AddEntity(std::move(config));
    if (tags != EValueEntityTags::None)
    {
        auto& stored = _allEntityConfigs->Get(id);
        // Merged only after registration: extra tags set earlier would make the config look tagged
        // and cost it the group's tags.
        stored.SetTags(stored.Tags() | tags);
    }
}

} // namespace ServerData
