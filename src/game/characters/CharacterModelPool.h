#pragma once

#include "platform/core/lifetime/ServiceRef.h"
#include "engine/pools/BundledPoolsCollection.h"
#include "data/features/characters/CharactersConfigBase.h"
#include "game/characters/CharacterModel.h"

#include <set>

namespace Morvik
{

class CResourceConfigs;

/// One pool of character models per model kind, made per mission for the kinds it spawns.
class CCharacterModelPool final : public OrvaneEngine::CBundledPoolsCollection<ServerData::ECharacterModelId, CCharacterModel>
{
    using CBase = OrvaneEngine::CBundledPoolsCollection<ServerData::ECharacterModelId, CCharacterModel>;

public:
    void Inject(OrvaneEngine::OrvaneFramework::COrvaneInstantiator& instantiator, OrvaneEngine::IBundleManager& bundleManager,
                const CResourceConfigs& resourceConfigs)
    {
        CBase::Inject(instantiator, bundleManager);
        _resourceConfigs = &resourceConfigs;
    }

    /// Makes the pool of every kind in the set that has a resource config, unless it exists already.
    void Prepare(const std::set<ServerData::ECharacterModelId>& characterModels);
    using CBase::HasPool;

private:
    Platform::CServiceRef<const CResourceConfigs> _resourceConfigs;
};

} // namespace Morvik
