/*
 * Creates the character model pools for the requested kinds, using the links from the resource
 * configs that Inject supplies.
 */
#include "game/characters/CharacterModelPool.h"

#include "platform/content/Template.h"
#include "engine/lifecycle/instantiation/OrvaneInstantiator.h"
#include "game/config/ModelResourceConfigs.h"
#include "game/config/ResourceConfigs.h"

namespace Morvik
{

void CCharacterModelPool::Prepare(const std::set<ServerData::ECharacterModelId>& characterModels)
{
    if (!_resourceConfigs)
    {
        throw std::logic_error("the character model pool is prepared before it was injected");
    }
    for (const auto& [id, config] : _resourceConfigs->CharacterModels)
    {
        // The loop walks the configs, so a requested kind without one is passed over. If A has a
        // pool, asking for A and B makes only B's.
        if (characterModels.contains(id) && !HasPool(id))
        {
            TryCreatePool(id, config.ModelLink);
        }
    }
}

REGISTER_COMPONENT(CCharacterModelPool);

} // namespace Morvik
