#pragma once

#include "game/shooting/IPrecheckShootStrategy.h"

namespace Morvik
{

class CRaycastShoot;

/// Fires only when a live enemy lies within the miss radius of the scope ray.
class CGameEntityPrecheckShootStrategy final : public IPrecheckShootStrategy
{
public:
    explicit CGameEntityPrecheckShootStrategy(CRaycastShoot& raycastShoot) : _raycastShoot(raycastShoot) {}

    void ExecuteNonAlloc(OrvaneEngine::CNonAllocList<IImpactable*>& results) override;

private:
    CRaycastShoot& _raycastShoot;
};

} // namespace Morvik
