#pragma once

#include "platform/core/OrderedMap.h"
#include "data/values/EValueEntity.h"

namespace ServerData
{

/// What a new player starts with of a consumable the first time it is created (0 when not listed).
class CDefaultEntitiesCountConfig final
{
public:
    CDefaultEntitiesCountConfig() = delete;

    static const Platform::COrderedMap<EValueEntity, int>& Values();
};

} // namespace ServerData
