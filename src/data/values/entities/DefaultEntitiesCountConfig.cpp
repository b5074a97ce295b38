/*
 * Builds one fixed table of starting counts on the first call and hands the same table to later
 * callers.
 */
#include "data/values/entities/DefaultEntitiesCountConfig.h"

namespace ServerData
{

const Platform::COrderedMap<EValueEntity, int>& CDefaultEntitiesCountConfig::Values()
{
    static const Platform::COrderedMap<EValueEntity, int> values = {
        {EValueEntity::Energy, 30},
        {EValueEntity::HardCurrency, 5},
    };
    return values;
}

} // namespace ServerData
