#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "game/actors/abilities/Shootable.h"
#include "game/world/points/Mountable.h"

namespace Morvik
{

class CShootableStatsHolder;

/// A machine gun on a swivel: the turning part follows a target about the vertical axis and the barrel tilts
/// towards it. Every gun of a mission shares the mission's stats.
class CMachineGun : public Platform::CComponent, public IShootable
{
public:
    /// The cosine between the barrel and the target below which the gun is not yet aimed.
    static constexpr float DefaultLookTolerance = 0.999f;

    void Inject(CShootableStatsHolder& statsHolder) { _shootableStatsHolder = &statsHolder; }

    Platform::CTransform& RotationPoint() const override { return _rotationTransform->Transform(); }
    Platform::CTransform& ShootingPoint() const override { return _shootPoint->Transform(); }
    float Accuracy() const override;
    float Damage() const override;
    float ShootForce() const override;
    void RotateTowards(Platform::vec3 targetPosition, float deltaTime) override;
    bool IsLookingAt(Platform::vec3 targetPosition) const override;

protected:
private:
    Platform::CRef<Platform::CObject> _rotationTransform;
    /// The barrel; a child of the turning part.
    Platform::CRef<Platform::CObject> _firingTransform;
    Platform::CRef<Platform::CObject> _shootPoint;
    /// Share of the remaining turn covered per second, for both axes.
    float _rotationSpeed = 4.0f;
    Platform::CServiceRef<CShootableStatsHolder> _shootableStatsHolder;

    AUTHORED_FIELDS(CMachineGun, _rotationTransform, _firingTransform, _shootPoint, _rotationSpeed)
};

/// The gun on a vehicle's roof, with the seat its gunner is parented to.
class CTransportMachineGun final : public CMachineGun, public IMountable
{
public:
    Platform::CTransform& MountTransform() const override { return _mountTransform->Transform(); }

private:
    Platform::CRef<Platform::CObject> _mountTransform;

    AUTHORED_FIELDS_EXTEND(CTransportMachineGun, CMachineGun, _mountTransform)
};

} // namespace Morvik
