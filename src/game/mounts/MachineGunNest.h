#pragma once

#include "platform/core/lifetime/ServiceRef.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "game/hits/IImpactable.h"
#include "game/mission/ISurfaceBakeSetup.h"
#include "game/mounts/MachineGun.h"

namespace Morvik
{

class CAgent;
class CMachineGunNestPoint;
class CVfxCollection;

/// A sandbagged machine gun that an enemy runs to and fires from. Bullets do not harm it; an explosion wrecks it and
/// throws its gunner off.
class CMachineGunNest final : public CMachineGun,
                              public IDamageableTransform,
                              public ISurfaceBakeSetup,
                              public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    /// The container calls only this class's Inject, so it takes the gun's stats too.
    void Inject(CShootableStatsHolder& statsHolder, CVfxCollection& vfxCollection);
    void Initialize() override;
    /// Takes its place on its mount point, as Initialize does.
    void SetUpBeforeSurfaceScan() override { Initialize(); }

    Platform::CTransform& Transform() const override { return CComponent::Transform(); }
    Platform::SUniqueId HitId() const override { return _hitId; }
    void Hit(const CHitInfo& hitInfo) override;

    bool IsDestroyed() const { return _isDestroyed; }
    /// The agent at the gun, while it lives.
    CAgent* CurrentMounter() const { return _currentMounter.Get(); }
    void SetCurrentMounter(CAgent* agent);
    CMachineGunNestPoint& MountPoint() const;

private:
    void Destroy();

    Platform::CRef<CMachineGunNestPoint> _mountPoint;
    Platform::CRef<Platform::CObject> _normalGo;
    Platform::CRef<Platform::CObject> _destroyedGo;
    Platform::CServiceRef<CVfxCollection> _vfxCollection;
    Platform::SUniqueId _hitId = Platform::SUniqueId::New();
    bool _isDestroyed = false;
    Platform::CRef<CAgent> _currentMounter;

    AUTHORED_FIELDS_EXTEND(CMachineGunNest, CMachineGun, _mountPoint, _normalGo, _destroyedGo)
};

} // namespace Morvik
