#pragma once

#include "data/values/entities/BaseValueEntities.h"

namespace ServerData
{

/// The owned-or-not entities of the player other than weapons: the no-ads and premium tags, the bank-bundle offer tag and the avatars.
class CTagEntities final : public CBaseValueEntities
{
public:
    explicit CTagEntities(CEntityConfigs& allEntityConfigs);
};

} // namespace ServerData
