#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/math/Math.h"

namespace Platform
{
class CTransform;
}

namespace Morvik
{

class CEntityTargetHandler;
class CGameplayConfig;
class CScriptedVehicleModel;
class CVehicleMarkHandler;
class CVehicleMovement;
class CVehicleState;
class CVfxCollection;
class IDamageableTransform;
class ITargetable;

/// A vehicle model with a gun turret: it turns the turret and pitches the gun toward a point, or back ahead.
class ITurretVehicle
{
public:
    virtual ~ITurretVehicle() = default;
    virtual Platform::vec3 Position() const = 0;
    /// The muzzle.
    virtual Platform::CTransform& ShootPoint() const = 0;
    /// One step toward aiming at the point, no faster than the turret turns.
    virtual void RotateTowards(Platform::vec3 targetPoint, float deltaTime) = 0;
    /// One step back toward the rest pose: the turret over the hull's front, the gun level.
    virtual void RotateForward(float deltaTime) = 0;
    /// The muzzle points at the point.
    virtual bool CanShoot(Platform::vec3 targetPoint) const = 0;
    /// The recoil and the muzzle smoke of one shot.
    virtual void OnShoot() = 0;
    virtual void StopShotSmoke() = 0;
};

/// Fights a vehicle's turret at its combat stops: it picks a target (an ally, else the player), turns on it, waits a
/// moment and fires a burst of shells, each landing half a second after it leaves the muzzle; then the vehicle
/// drives on. At the end of its route it fires without end. Outside a fight the turret turns back to the front.
class CVehicleTurretHandler final : public Platform::CLifetimeOwner
{
public:
    static constexpr float SmokeShotDuration = 2.0f;
    /// The seconds a shell flies before it lands.
    static constexpr float ShellFlightTime = 0.5f;

    enum class ETurretState : int
    {
        None = 0,
        Rotating = 1,
        Wait = 2,
        Shoot = 3,
    };

    void Setup(CEntityTargetHandler& targetHandler, CVehicleMovement& vehicleMovement, const CGameplayConfig& gameplayConfig,
               CVfxCollection& vfxCollection, CVehicleState& vehicleState, CScriptedVehicleModel& model, CVehicleMarkHandler& markHandler);
    void Tick(float deltaTime);

    ETurretState TurretState() const { return _turretState; }
    int ShotCount() const { return _shotCount; }
    /// -1 while the burst has no end.
    int TargetShotCount() const { return _targetShotCount; }

    /// What a shot at the target strikes: an agent's chest, or the player; null when neither.
    static IDamageableTransform* HitPart(ITargetable& target);

private:
    void OnStateChanged();
    void RefreshTarget();
    void Rotate(float deltaTime);
    void Shoot();
    void LandShell();

    CEntityTargetHandler* _targetHandler = nullptr;
    CVehicleMovement* _vehicleMovement = nullptr;
    Platform::CServiceRef<const CGameplayConfig> _gameplayConfig;
    Platform::CServiceRef<CVfxCollection> _vfxCollection;
    CVehicleState* _vehicleState = nullptr;
    Platform::CRef<CScriptedVehicleModel> _model;
    CVehicleMarkHandler* _vehicleMarkHandler = nullptr;
    Platform::CRef<ITurretVehicle> _turretVehicle;
    ETurretState _turretState = ETurretState::None;
    float _smokeTimer = 0.0f;
    float _waitTime = 0.0f;
    int _shotCount = 0;
    int _targetShotCount = 0;
};

} // namespace Morvik
