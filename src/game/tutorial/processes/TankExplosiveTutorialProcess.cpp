/*
 * Points the mission arrow at the explosive barrel on a spawned tank. The spawn handler records
 * the barrel whether or not the tutorial runs; HasTarget reads that record to allow a start, and a
 * spawn during a run moves the arrow at once.
 */
#include "game/tutorial/processes/TankExplosiveTutorialProcess.h"

#include "platform/scene/Object.h"
#include "engine/events/EventBus.h"
#include "data/values/ETutorialType.h"
#include "game/config/remote/RemoteConfigKeys.h"
#include "game/hits/ExplosionBarrel.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/vehicles/tank/Tank.h"

namespace Morvik
{

CTankExplosiveTutorialProcess::CTankExplosiveTutorialProcess() : CMissionArrowTutorialProcess(ERemoteConfigKey::TutorialTankExplosiveToggle)
{
}

ServerData::ETutorialType CTankExplosiveTutorialProcess::Type() const
{
    return ServerData::ETutorialType::TankExplosive;
}

OrvaneEngine::SSubscriptionId CTankExplosiveTutorialProcess::WatchTarget()
{
    return EventBus().Subscribe(this, &CTankExplosiveTutorialProcess::OnVehicleSpawned);
}

CExplosionBarrel* CTankExplosiveTutorialProcess::FindAttachedBarrelOrDefault(const CTank& tank)
{
    return tank.Object().GetComponentInChildren<CExplosionBarrel>(true);
}

bool CTankExplosiveTutorialProcess::BeginPointing()
{
    ShowArrow();
    return true;
}

void CTankExplosiveTutorialProcess::OnVehicleSpawned(const CVehicleSpawnedSignal& signal)
{
    const auto* tank = dynamic_cast<const CTank*>(signal.Vehicle.get());
    CExplosionBarrel* barrel = tank ? FindAttachedBarrelOrDefault(*tank) : nullptr;
    // A null vehicle, another kind of vehicle or a tank without a barrel ends here, and the barrel
    // tracked before is kept.
    if (!barrel)
    {
        return;
    }
    // The latest tank with a barrel wins, replacing an earlier one.
    _trackedBarrel = Platform::CRef<CExplosionBarrel>(barrel);
    if (State() == ETutorialStateId::Running)
    {
        ShowArrow();
    }
}

void CTankExplosiveTutorialProcess::ShowArrow()
{
    if (CExplosionBarrel* barrel = TrackedBarrel())
    {
        ShowArrowAt(barrel->Object(), Platform::vec3(0, 0.2f, 0));
    }
}

bool CTankExplosiveTutorialProcess::IsTargetDealtWith(const CTargetHitSignal& signal) const
{
    // The signal's flags alone decide; the hit is not matched against the tracked barrel, so such
    // an explosion on another vehicle ends the run too.
    return !signal.IsAgentHit && !signal.IsDroneHit && !signal.IsTankHit && signal.IsExplosionOnVehicle;
}

} // namespace Morvik
