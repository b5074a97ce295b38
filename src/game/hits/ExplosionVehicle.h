#pragma once

#include "platform/scene/Object.h"
#include "game/hits/ExplosionObject.h"

namespace Morvik
{

/// A vehicle that only blasts set off; it swaps to its burnt model.
class CExplosionVehicle final : public CExplosionObject
{
public:
    EImpactId ImpactId() const override { return EImpactId::Metal; }
    bool TriggerShoot() const override { return false; }
    bool CanExplodeByShoot() const override { return false; }
    void Hit(const CHitInfo& hitInfo) override;
    void Explosion() override;

private:
    Platform::CRef<Platform::CObject> _normalModel;
    Platform::CRef<Platform::CObject> _destroyedModel;

    AUTHORED_FIELDS_EXTEND(CExplosionVehicle, CExplosive, _normalModel, _destroyedModel)
};

} // namespace Morvik
