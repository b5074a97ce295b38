/*
 * Holds on to a target until it is gone or reports itself invalid, and only then asks the targets
 * handler for another.
 */
#include "game/mission/targets/EntityTargetHandler.h"

#include "game/mission/targets/MissionTarget.h"
#include "game/mission/targets/TargetsHandler.h"

namespace Morvik
{

bool CEntityTargetHandler::HasValidTarget() const
{
    ITargetable* target = _currentTarget.Get();
    return target && target->IsValid();
}

void CEntityTargetHandler::TryRefreshTarget()
{
    if (!HasValidTarget())
    {
        // If the new target is not valid either, the next call asks again.
        _currentTarget = _targetsHandler.GetTarget(_isEnemy);
    }
}

} // namespace Morvik
