#pragma once

#include "game/shooting/IPrecheckShootStrategy.h"

namespace Morvik
{

class CRaycastShoot;

/// Fires at a live enemy near the scope ray, or else at any loose physical object the ray meets.
class CPhysicalPrecheckShootStrategy final : public IPrecheckShootStrategy
{
public:
    explicit CPhysicalPrecheckShootStrategy(CRaycastShoot& raycastShoot) : _raycastShoot(raycastShoot) {}

    void ExecuteNonAlloc(OrvaneEngine::CNonAllocList<IImpactable*>& results) override;

    /// The gun's choice by the remote "display_option_shoot_variant": variants 2 and 3 also fire at physical objects.
    static bool IsChosenFor(int displayOptionShootVariant) { return displayOptionShootVariant == 2 || displayOptionShootVariant == 3; }

private:
    CRaycastShoot& _raycastShoot;
};

} // namespace Morvik
