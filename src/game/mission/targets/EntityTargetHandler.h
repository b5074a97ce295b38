#pragma once

#include "platform/core/lifetime/Ref.h"

namespace Morvik
{

class CTargetsHandler;
class ITargetable;

/// The current target of one armed agent or vehicle: kept while it stays valid, chosen again once it is not.
class CEntityTargetHandler final
{
public:
    CEntityTargetHandler(CTargetsHandler& targetsHandler, bool isEnemy) : _targetsHandler(targetsHandler), _isEnemy(isEnemy) {}

    bool HasValidTarget() const;
    void TryRefreshTarget();

    const Platform::CRef<ITargetable>& CurrentTarget() const { return _currentTarget; }
    void SetCurrentTarget(Platform::CRef<ITargetable> target) { _currentTarget = std::move(target); }

private:
    CTargetsHandler& _targetsHandler;
    bool _isEnemy;
    Platform::CRef<ITargetable> _currentTarget;
};

} // namespace Morvik
