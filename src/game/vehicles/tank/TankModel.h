#pragma once

#include "platform/animation/Animator.h"
#include "platform/render/renderers/ParticleSystem.h"
#include "game/characters/visuals/CharacterRenderers.h"
#include "game/vehicles/VehicleModel.h"
#include "game/vehicles/VehicleMovement.h"
#include "game/vehicles/tank/VehicleMarkHandler.h"
#include "game/vehicles/tank/VehicleTurretHandler.h"

#include <memory>
#include <vector>

namespace OrvaneEngine
{
class IEventBus;
}

namespace Morvik
{

class CGameTime;
class CTankAnimator;

/// The scene model of a tank: a hull on tracks that throw up dust while they move, a turret that turns about the
/// vertical and a gun that pitches in it, the muzzle its shells leave from with the smoke of the last shot, and
/// the point its marker hangs over. Only its parts that take bullets can be shot through; the rest takes blasts.
class CTankModel final : public CScriptedVehicleModel,
                         public ITurretVehicle,
                         public IGroundVehicleModel,
                         public IShowEnemyVehicleModel,
                         public IVehicleHaveDissolve,
                         public IVehicleModifyNavmesh
{
public:
    /// How near to straight at its target the barrel must point before it fires.
    static constexpr float DefaultLookTolerance = 0.9999f;
    static constexpr float QuadrantAngle = 90.0f;
    static constexpr float FullAngle = 360.0f;

    CTankModel();
    ~CTankModel() override;

    // The turret.
    Platform::vec3 Position() const override;
    Platform::CTransform& ShootPoint() const override;
    void RotateTowards(Platform::vec3 targetPoint, float deltaTime) override;
    void RotateForward(float deltaTime) override;
    bool CanShoot(Platform::vec3 targetPoint) const override;
    bool IsLookingAt(Platform::vec3 targetPoint) const { return CanShoot(targetPoint); }
    void OnShoot() override;
    void StopShotSmoke() override;
    /// Where the turret points against the hull, in quarter turns clockwise from ahead: 0 to just under 4.
    float GetFireDirection() const;

    // The drive.
    float MaxSpeed() const override { return CScriptedVehicleModel::MaxSpeed(); }
    /// Degrees a second the hull turns on the spot.
    float TurningSpeed() const override { return CScriptedVehicleModel::TurningSpeed(); }
    Platform::CTransform& GroundTransform() override { return Transform(); }
    void SetSteeringAngle(float degrees) override;
    void SetVelocity(float normalizedSpeed) override;
    bool IsTracksSmokeEmitting() const { return _isTracksSmokeEmitting; }

    Platform::CRef<Platform::CObject> PopUpTransform() const override { return _popUpPoint; }
    void Dissolve(float alpha) override;
    void CutNavmesh() override { CScriptedVehicleModel::CutNavmesh(); }
    void RestoreNavmesh() override { CScriptedVehicleModel::RestoreNavmesh(); }

    /// Also gathers the track emitters, puts out the muzzle smoke and stills the tracks.
    void Setup(CTransportDamageHandler& damageHandler, CEnemyHealth& enemyHealth, CExplosionHandler& explosionHandler,
               CTimedExplosionHandler& timedExplosionHandler) override;
    void SetupAnimator(OrvaneEngine::IEventBus& eventBus, const CGameTime& gameTime);
    void ClearAnimator();
    /// Absent between a tank's Clear and the next one's setup.
    CTankAnimator* Animator() const { return _tankAnimator.get(); }

    Platform::CTransform& TurretTransform() const { return _turretTransform->Transform(); }
    Platform::CTransform& GunTransform() const { return _gunTransform->Transform(); }
    Platform::CObject& ShotSmoke() const { return *_shotSmoke; }

protected:
    void Awake() override;

private:
    void RefreshTracksSmoke();

    Platform::CRef<Platform::CAnimator> _animator;
    Platform::CRef<CCharacterRenderers> _renderers;
    float _turretRotationSpeed = 30.0f;
    Platform::CRef<Platform::CObject> _turretTransform;
    Platform::CRef<Platform::CObject> _gunTransform;
    Platform::CRef<Platform::CObject> _shootPoint;
    Platform::CRef<Platform::CObject> _popUpPoint;
    Platform::COptionalRef<Platform::CObject> _tracksSmoke;
    Platform::CRef<Platform::CObject> _shotSmoke;

    std::vector<Platform::CParticleSystem*> _trackSmokeParticles;
    bool _isTracksSmokeEmitting = false;
    /// The gun's pose in the template: where it rests between fights.
    Platform::quat _gunRestRotation{1, 0, 0, 0};
    std::unique_ptr<CTankAnimator> _tankAnimator;

    AUTHORED_FIELDS_EXTEND(CTankModel, CScriptedVehicleModel, _animator, _renderers, _turretRotationSpeed, _turretTransform, _gunTransform,
                           _shootPoint, _popUpPoint, _tracksSmoke, _shotSmoke)
};

} // namespace Morvik
