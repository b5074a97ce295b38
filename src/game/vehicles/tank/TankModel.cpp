#include "game/vehicles/tank/TankModel.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"
#include "game/vehicles/VehicleRotation.h"
#include "game/vehicles/tank/TankAnimator.h"

namespace Morvik
{

namespace TankModelDetail
{
/// Below this squared length a direction has no heading to turn to.
constexpr float MinHeadingSquared = 0.001f;

Platform::vec3 Horizontal(Platform::vec3 direction)
{
    return Platform::vec3(direction.x, 0.0f, direction.z);
}
} // namespace TankModelDetail

CTankModel::CTankModel() = default;

CTankModel::~CTankModel() = default;

void CTankModel::Awake()
{
    CScriptedVehicleModel::Awake();
    _gunRestRotation = _gunTransform->Transform().LocalRotation();
}

Platform::vec3 CTankModel::Position() const
{
    return Transform().Position();
}

Platform::CTransform& CTankModel::ShootPoint() const
{
    return _shootPoint->Transform();
}

bool CTankModel::CanShoot(Platform::vec3 targetPoint) const
{
    const Platform::CTransform& muzzle = ShootPoint();
    const Platform::vec3 toTarget = targetPoint - muzzle.Position();
    const float length = glm::length(toTarget);
    if (length <= 0.00001f)
    {
        return false;
    }
    return glm::dot(muzzle.Forward(), toTarget / length) >= DefaultLookTolerance;
}

void CTankModel::RotateTowards(Platform::vec3 targetPoint, float deltaTime)
{
    if (CanShoot(targetPoint))
    {
        return;
    }
    // Both the heading and the pitch are taken from the muzzle, which is what must point at the target: aimed from
    // the turret's pivot, a barrel that sits off the pivot would settle beside the target and never fire.
    const Platform::vec3 toTarget = targetPoint - ShootPoint().Position();
    const float maxDegrees = _turretRotationSpeed * deltaTime;
    const Platform::vec3 horizontal = TankModelDetail::Horizontal(toTarget);
    Platform::CTransform& turret = TurretTransform();
    if (glm::dot(horizontal, horizontal) >= TankModelDetail::MinHeadingSquared)
    {
        turret.SetRotation(VehicleRotation::RotateTowards(turret.Rotation(), VehicleRotation::LookRotation(horizontal), maxDegrees));
    }
    // The turret is kept level in the world, so the gun's pitch in it is the pitch in the world.
    const float pitch = Platform::QuatToEuler(VehicleRotation::LookRotation(toTarget)).x;
    Platform::CTransform& gun = GunTransform();
    gun.SetLocalRotation(
        VehicleRotation::RotateTowards(gun.LocalRotation(), Platform::EulerToQuat(Platform::vec3(pitch, 0.0f, 0.0f)), maxDegrees));
}

void CTankModel::RotateForward(float deltaTime)
{
    const float maxDegrees = _turretRotationSpeed * deltaTime;
    const Platform::vec3 horizontal = TankModelDetail::Horizontal(Transform().Forward());
    Platform::CTransform& turret = TurretTransform();
    if (glm::dot(horizontal, horizontal) >= TankModelDetail::MinHeadingSquared)
    {
        turret.SetRotation(VehicleRotation::RotateTowards(turret.Rotation(), VehicleRotation::LookRotation(horizontal), maxDegrees));
    }
    Platform::CTransform& gun = GunTransform();
    gun.SetLocalRotation(VehicleRotation::RotateTowards(gun.LocalRotation(), _gunRestRotation, maxDegrees));
}

float CTankModel::GetFireDirection() const
{
    float angle = VehicleRotation::SignedYaw(Transform().Forward(), TurretTransform().Forward());
    if (angle < 0)
    {
        angle += FullAngle;
    }
    return angle / QuadrantAngle;
}

void CTankModel::OnShoot()
{
    if (_tankAnimator)
    {
        _tankAnimator->PlayShot(GetFireDirection());
    }
    // Off first, so that a shot while the last one's smoke still hangs starts its puff and its bang again.
    _shotSmoke->SetActive(false);
    _shotSmoke->SetActive(true);
}

void CTankModel::StopShotSmoke()
{
    _shotSmoke->SetActive(false);
}

void CTankModel::SetSteeringAngle(float degrees)
{
    if (_tankAnimator)
    {
        _tankAnimator->SetSteeringAngle(degrees);
    }
    RefreshTracksSmoke();
}

void CTankModel::SetVelocity(float normalizedSpeed)
{
    if (_tankAnimator)
    {
        _tankAnimator->SetVelocity(normalizedSpeed);
    }
    RefreshTracksSmoke();
}

void CTankModel::RefreshTracksSmoke()
{
    const bool moving = _tankAnimator && _tankAnimator->IsTracksMoving();
    if (moving == _isTracksSmokeEmitting)
    {
        return;
    }
    _isTracksSmokeEmitting = moving;
    for (Platform::CParticleSystem* particles : _trackSmokeParticles)
    {
        // Stopped, the dust already thrown up settles on its own.
        if (moving)
        {
            particles->Play();
        }
        else
        {
            particles->Stop();
        }
    }
}

void CTankModel::Dissolve(float alpha)
{
    _renderers->SetAlpha(alpha);
}

void CTankModel::Setup(CTransportDamageHandler& damageHandler, CEnemyHealth& enemyHealth, CExplosionHandler& explosionHandler,
                       CTimedExplosionHandler& timedExplosionHandler)
{
    CScriptedVehicleModel::Setup(damageHandler, enemyHealth, explosionHandler, timedExplosionHandler);
    _trackSmokeParticles.clear();
    if (_tracksSmoke)
    {
        _trackSmokeParticles = _tracksSmoke->GetComponentsInChildren<Platform::CParticleSystem>(true);
    }
    _shotSmoke->SetActive(false);
    for (Platform::CParticleSystem* particles : _trackSmokeParticles)
    {
        particles->Stop(true);
    }
    _isTracksSmokeEmitting = false;
    // A model from the pool may still hold the last tank's aim.
    TurretTransform().SetRotation(Transform().Rotation());
    GunTransform().SetLocalRotation(_gunRestRotation);
}

void CTankModel::SetupAnimator(OrvaneEngine::IEventBus& eventBus, const CGameTime& gameTime)
{
    _tankAnimator = std::make_unique<CTankAnimator>(*_animator);
    _tankAnimator->Setup(eventBus, gameTime);
}

void CTankModel::ClearAnimator()
{
    if (_tankAnimator)
    {
        _tankAnimator->Clear();
        _tankAnimator.reset();
    }
}

REGISTER_COMPONENT(CTankModel);

} // namespace Morvik
