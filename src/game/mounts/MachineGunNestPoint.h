#pragma once

#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "game/actors/abilities/Shootable.h"
#include "game/mounts/MachineGunNest.h"
#include "game/world/points/MountPoint.h"

namespace Morvik
{

class CGameTime;
class CGameplayConfig;
class CMachineGunNest;

/// The place behind a nest's gun that an agent reserves and mans. Once its gunner leaves or dies it stays empty for
/// the configured cool-down on the mission clock. It aims and fires through its nest.
class CMachineGunNestPoint final : public CMountPoint, public IShootable
{
public:
    void Inject(CGameTime& gameTime, const CGameplayConfig& gameplayConfig);
    void Setup(CMachineGunNest& nest) { _machineGunNest = &nest; }

    bool CanBeMounted(Platform::vec3 sourcePosition) const override;
    void Disable() override;

    Platform::CTransform& RotationPoint() const override;
    Platform::CTransform& ShootingPoint() const override;
    float Accuracy() const override;
    float Damage() const override;
    float ShootForce() const override;
    void RotateTowards(Platform::vec3 targetPosition, float deltaTime) override;
    bool IsLookingAt(Platform::vec3 targetPosition) const override;

    CMachineGunNest* Nest() const { return _machineGunNest.Get(); }

protected:
    void OnReservation(CAgent& agent) override;
    void OnReservationCanceled() override;

private:
    CMachineGunNest& RequireNest() const;

    Platform::CRef<CMachineGunNest> _machineGunNest;
    Platform::CServiceRef<CGameTime> _gameTime;
    Platform::CServiceRef<const CGameplayConfig> _gameplayConfig;
    /// Mission time from which the point may be manned again.
    float _mountStartTime = 0.0f;
};

} // namespace Morvik
