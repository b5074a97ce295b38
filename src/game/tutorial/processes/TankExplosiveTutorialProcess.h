#pragma once

#include "platform/core/lifetime/Ref.h"
#include "game/tutorial/processes/MissionArrowTutorialProcess.h"

namespace Morvik
{

class CExplosionBarrel;
class CTank;
struct CVehicleSpawnedSignal;

/// When a tank carrying an explosive barrel comes into a mission, an arrow points at the barrel until a barrel on a
/// vehicle explodes. Switched on by a remote flag.
class CTankExplosiveTutorialProcess final : public CMissionArrowTutorialProcess
{
public:
    CTankExplosiveTutorialProcess();

    ServerData::ETutorialType Type() const override;

    CExplosionBarrel* TrackedBarrel() const { return _trackedBarrel.Get(); }
    /// The first barrel on the tank or below it, switched off ones included; null when it carries none.
    static CExplosionBarrel* FindAttachedBarrelOrDefault(const CTank& tank);

protected:
    OrvaneEngine::SSubscriptionId WatchTarget() override;
    bool HasTarget() const override { return TrackedBarrel() != nullptr; }
    bool BeginPointing() override;
    bool IsTargetDealtWith(const CTargetHitSignal& signal) const override;
    void ForgetTarget() override { _trackedBarrel = {}; }

private:
    void OnVehicleSpawned(const CVehicleSpawnedSignal& signal);
    void ShowArrow();

    Platform::CRef<CExplosionBarrel> _trackedBarrel;
};

} // namespace Morvik
