#include "data/values/entities/ExpirableEntities.h"

namespace ServerData
{

CExpirableEntities::CExpirableEntities(CEntityConfigs& allEntityConfigs) : CBaseValueEntities(allEntityConfigs, EValueEntityTags::Expirable)
{
    AllEntityConfigs().ValidateConfigs();
}

void CExpirableEntities::AddBoosters()
{
    // No booster is registered at present; the check stays so that adding one is checked too.
    AllEntityConfigs().ValidateConfigs();
}

} // namespace ServerData
