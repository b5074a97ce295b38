#pragma once

#include "data/values/entities/BaseValueEntities.h"

namespace ServerData
{

/// The currencies and other counted entities of the player.
class CCurrencyEntities final : public CBaseValueEntities
{
public:
    explicit CCurrencyEntities(CEntityConfigs& allEntityConfigs);
};

} // namespace ServerData
