/*
 * Ties a nest to its mount point, remembers the agent holding it and turns the first explosion
 * into a wreck. The point reports reservations through SetCurrentMounter, and Destroy uses that
 * record to throw the gunner off.
 */
#include "game/mounts/MachineGunNest.h"

#include "platform/content/Template.h"
#include "platform/scene/Transform.h"
#include "game/actors/Agent.h"
#include "game/actors/abilities/AgentMountHandler.h"
#include "game/hits/HitInfo.h"
#include "game/mission/ShootableStatsHolder.h"
#include "game/mounts/MachineGunNestPoint.h"
#include "game/vfx/TimedVisual.h"
#include "game/vfx/VfxCollection.h"
#include "game/vfx/VfxId.h"

namespace Morvik
{

REGISTER_COMPONENT(CMachineGunNest);

void CMachineGunNest::Inject(CShootableStatsHolder& statsHolder, CVfxCollection& vfxCollection)
{
    CMachineGun::Inject(statsHolder);
    _vfxCollection = &vfxCollection;
}

void CMachineGunNest::SetCurrentMounter(CAgent* agent)
{
    _currentMounter = agent;
}

void CMachineGunNest::Initialize()
{
    _mountPoint->Setup(*this);
}

CMachineGunNestPoint& CMachineGunNest::MountPoint() const
{
    return *_mountPoint;
}

void CMachineGunNest::Hit(const CHitInfo& hitInfo)
{
    // Further explosions must not repeat the effect or the unmounting.
    if (_isDestroyed)
    {
        return;
    }
    if (hitInfo.DamageSourceType == EDamageSourceType::Explosion || hitInfo.DamageSourceType == EDamageSourceType::ExplosionAmmo)
    {
        Destroy();
    }
}

void CMachineGunNest::Destroy()
{
    // Set before the unmount, so the point's CanBeMounted already refuses anyone while the gunner
    // is being thrown off.
    _isDestroyed = true;
    // The field is emptied before ForceUnmount runs, so whatever that call sets off finds no
    // mounter here.
    if (CAgent* mounter = std::exchange(_currentMounter, nullptr).Get())
    {
        mounter->MountHandler().ForceUnmount();
    }
    _normalGo->SetActive(false);
    _destroyedGo->SetActive(true);
    if (_vfxCollection)
    {
        auto& visual = _vfxCollection->Get<CTimedVisual>(EVfxId::ExplosionMachineGunNest);
        visual.Setup(*_vfxCollection);
        visual.SetTransform(_destroyedGo->Transform());
    }
}

} // namespace Morvik
