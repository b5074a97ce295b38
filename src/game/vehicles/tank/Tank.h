#pragma once

#include "game/mission/targets/MissionTarget.h"
#include "game/vehicles/Vehicle.h"

#include <memory>

namespace Platform
{
class CObject;
class CTransform;
} // namespace Platform

namespace Morvik
{

class CEntityTargetHandler;
class CGameCameraController;
class CGameTime;
class CTankModel;
class CTankMovement;
class CTankRotationStrategy;
class CTargetsHandler;
class CVehicleMarkHandler;
class CVehicleTurretHandler;
class CVfxCollection;
class IShowAgentProvider;

/// The mission's services a tank needs beyond those of every scripted vehicle.
struct STankServices
{
    CTargetsHandler& TargetsHandler;
    CVfxCollection& VfxCollection;
    /// Absent where the mission shows no markers.
    IShowAgentProvider* ShowAgentProvider;
    CGameCameraController& GameCameraController;
    const CGameTime& GameTime;
};

/// An enemy tank of a mission wave, which the mission needs destroyed: it drives its route turning on the spot,
/// stops at its combat stops to shell an ally or the player, fights on for good at the end of a route that does not
/// loop, and shows an enemy marker with its health. Only blasts and the parts that take bullets hurt it; destroyed,
/// it blows up, leaves a burning wreck that fades after a while, and tells the mission.
class CTank final : public CScriptedVehicle, public IMissionTarget
{
public:
    CTank(const SVehicleServices& services, SVehicleSpawn spawn, const STankServices& tankServices);
    ~CTank() override;

    CVehicleState& State() override { return *_vehicleState; }
    CVehicleMovement& Movement() override;
    ETransportState AfterForceStopState() const override { return ETransportState::Combat; }
    bool InstantDestruction() const override { return true; }
    bool SlowOnEnd() const override { return true; }
    IVehicleRotationStrategy& RotationStrategy() override;
    EVehicleEnd VehicleEnd() const override { return EVehicleEnd::Combat; }

    IMissionTargetHealth& Health() override;
    bool RequiredToMission() const override { return true; }
    bool IsEnemy() const override { return true; }
    Platform::CTransform& Transform() const;
    /// The tank's scene object, with everything mounted on it below.
    Platform::CObject& Object() const;
    CTankModel& TankModel() const;
    CTankMovement& TankMovement() const { return *_vehicleMovement; }
    CVehicleTurretHandler& TurretHandler() const { return *_turretHandler; }
    CEntityTargetHandler& TargetHandler() const { return *_entityTargetHandler; }

    void Construct() override;
    void Initialize() override;
    void Tick(const CGameTimeTickSignal& signal) override;
    void Clear() override;

private:
    void OnDeath();

    STankServices _tankServices;
    std::unique_ptr<CVehicleState> _vehicleState;
    std::unique_ptr<CTankMovement> _vehicleMovement;
    std::unique_ptr<CTankRotationStrategy> _rotationStrategy;
    std::unique_ptr<CEntityTargetHandler> _entityTargetHandler;
    std::unique_ptr<CVehicleTurretHandler> _turretHandler;
    std::unique_ptr<CVehicleMarkHandler> _vehicleMarkHandler;
};

} // namespace Morvik
