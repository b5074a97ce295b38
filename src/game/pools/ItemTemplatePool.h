#pragma once

#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/text/EnumNames.h"
#include "engine/pools/PooledObject.h"
#include "game/pools/PoolsCollectionWithOverrides.h"

#include <vector>

namespace Morvik
{

/// The explosive items a mission places, by kind and fuse.
enum class EItemTemplateId : int
{
    None = 0,
    GasTankExplosive_3s = 1,
    GasTankExplosive_10s = 2,
    BarrelExplosive_3s = 3,
    BarrelExplosive_10s = 4,
    LongGasTankExplosive_3s = 5,
    LongGasTankExplosive_10s = 6,
    GasCanisterExplosive_3s = 7,
    GasCanisterExplosive_10s = 8,
};
ENUM_NAMES(EItemTemplateId, None, GasTankExplosive_3s, GasTankExplosive_10s, BarrelExplosive_3s, BarrelExplosive_10s,
           LongGasTankExplosive_3s, LongGasTankExplosive_10s, GasCanisterExplosive_3s, GasCanisterExplosive_10s)

/// The mission items' default templates, one configuration for the whole game.
class CDefaultItemTemplatesConfig final : public OrvaneEngine::IIHaveBundleLinks
{
public:
    CBundledTemplateCollection<EItemTemplateId, OrvaneEngine::CPooledObject> ItemVisuals;

    std::vector<const OrvaneEngine::IBundleLink*> GetBundleLinks() const override;
};

/// The mission items by id: the default templates, which a live event may replace.
class CItemTemplatePool final : public CPoolsColletionWithOverrides<EItemTemplateId, OrvaneEngine::CPooledObject>
{
    using CBase = CPoolsColletionWithOverrides<EItemTemplateId, OrvaneEngine::CPooledObject>;

public:
    void Inject(OrvaneEngine::OrvaneFramework::COrvaneInstantiator& instantiator, OrvaneEngine::IBundleManager& bundleManager,
                const CResourceConfigs& resourceConfigs, CUserLiveEvents& userLiveEvents, OrvaneEngine::IEventBus& eventBus,
                const CDefaultItemTemplatesConfig& defaultItemTemplates);
    void Initialize() override;

private:
    Platform::CServiceRef<const CDefaultItemTemplatesConfig> _defaultItemTemplates;
};

} // namespace Morvik
