#pragma once

#include "data/values/entities/BaseValueEntities.h"

namespace ServerData
{

/// The entities owned for a span of time. The shipped game has none; the group still checks the registry's
/// blocking entities when it is built.
class CExpirableEntities final : public CBaseValueEntities
{
public:
    explicit CExpirableEntities(CEntityConfigs& allEntityConfigs);

    void AddBoosters();
};

} // namespace ServerData
