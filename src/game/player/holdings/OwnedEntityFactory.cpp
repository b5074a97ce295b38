/*
 * Chooses the class of a holding from the tags in its entity config and gives it a starting value.
 * Tags start as not owned and expirables at time 0, while everything else counts from a number
 * looked up by id.
 */
#include "game/player/holdings/OwnedEntityFactory.h"

#include "data/values/economy/ExponentialInflationABTest.h"
#include "data/values/entities/DefaultEntitiesCountConfig.h"
#include "data/values/entities/EntityConfigs.h"
#include "game/config/remote/RemoteConfig.h"
#include "game/player/holdings/EnergyManager.h"
#include "game/player/holdings/OwnedValueEntity.h"
#include "game/player/holdings/SignalManager.h"

namespace Morvik
{

using namespace ServerData;

std::shared_ptr<IOwnedValueEntity> COwnedEntityFactory::Get(EValueEntity id) const
{
    const CValueEntityConfig& config = _entityConfigs.Get(id);
    // Tested before Expirable, so an entity carrying both tags becomes an owned-or-not holding.
    if (HasAllTags(config.Tags(), EValueEntityTags::Tag))
    {
        return std::make_shared<CTagOwnedValueEntity>(id, false);
    }
    if (HasAllTags(config.Tags(), EValueEntityTags::Expirable))
    {
        // Zero rather than an empty time, because Modify extends only a time that is present; an
        // empty one would stay empty.
        return std::make_shared<CExpirableOwnedValueEntity>(id, 0);
    }
    return std::make_shared<CConsumableOwnedValueEntity>(id, GetStartCount(id));
}

int COwnedEntityFactory::GetStartCount(EValueEntity id) const
{
    switch (id)
    {
    case EValueEntity::SoftCurrency:
    {
        const int variant = _remoteConfig.GetValue(ERemoteConfigKey::EconomyScalingVariant).IntValue;
        const auto& variants = CExponentialInflationABTest::EconomyScalingVariants();
        if (variants.Contains(variant))
        {
            return variants.At(variant).StartSoftCurrency();
        }
        // An unknown variant falls through to the default table below.
        break;
    }
    case EValueEntity::Signal:
        // Signals, like energy, start at their full cap.
        return _signalManager.GetMaxCount();
    case EValueEntity::Energy:
        return _energyManager.GetMaxCount();
    default:
        break;
    }
    const auto& defaults = CDefaultEntitiesCountConfig::Values();
    return defaults.Contains(id) ? defaults.At(id) : 0;
}

} // namespace Morvik
