/*
 * Assembles a tank from its parts and ties their lives to the vehicle's. Construct builds the
 * state, movement, rotation, targeting, turret and marker parts; Initialize then wires them to
 * each other and to the damage handler, so it needs them all to exist. A tick runs the scripted
 * vehicle first and the turret after it. A death goes out as a signal on the event bus, and Clear
 * takes down the animator and the subscriptions.
 */
#include "game/vehicles/tank/Tank.h"

#include "platform/scene/Object.h"
#include "engine/events/EventBus.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/mission/targets/EntityTargetHandler.h"
#include "game/vehicles/VehicleState.h"
#include "game/vehicles/tank/TankModel.h"
#include "game/vehicles/tank/TankMovement.h"
#include "game/vehicles/tank/TankRotationStrategy.h"
#include "game/vehicles/tank/VehicleMarkHandler.h"
#include "game/vehicles/tank/VehicleTurretHandler.h"
#include "game/vehicles/transport/TransportDamageHandler.h"

namespace Morvik
{

CTank::CTank(const SVehicleServices& services, SVehicleSpawn spawn, const STankServices& tankServices)
    : CScriptedVehicle(services, std::move(spawn)), _tankServices(tankServices)
{
}

// Defaulted here and not in the header, where the parts held by unique_ptr are only
// forward-declared and could not be deleted.
CTank::~CTank() = default;

CVehicleMovement& CTank::Movement()
{
    return *_vehicleMovement;
}

IVehicleRotationStrategy& CTank::RotationStrategy()
{
    return *_rotationStrategy;
}

IMissionTargetHealth& CTank::Health()
{
    return DamageHandler();
}

Platform::CTransform& CTank::Transform() const
{
    return Model().Transform();
}

Platform::CObject& CTank::Object() const
{
    return Model().Object();
}

CTankModel& CTank::TankModel() const
{
    // The cast is unchecked: a tank must be spawned with a CTankModel, as any other model would be
    // undefined behaviour here.
    return static_cast<CTankModel&>(Model());
}

void CTank::Construct()
{
    CScriptedVehicle::Construct();
    _vehicleState = std::make_unique<CVehicleState>();
    _vehicleMovement = std::make_unique<CTankMovement>();
    _rotationStrategy = std::make_unique<CTankRotationStrategy>(TankModel());
    _entityTargetHandler = std::make_unique<CEntityTargetHandler>(_tankServices.TargetsHandler, true);
    _turretHandler = std::make_unique<CVehicleTurretHandler>();
    _vehicleMarkHandler = std::make_unique<CVehicleMarkHandler>(_tankServices.ShowAgentProvider, _tankServices.GameCameraController);
}

void CTank::Initialize()
{
    CScriptedVehicle::Initialize();
    TankModel().SetupAnimator(Services().EventBus, _tankServices.GameTime);
    _turretHandler->Setup(*_entityTargetHandler, *_vehicleMovement, Services().GameplayConfig, _tankServices.VfxCollection, *_vehicleState,
                          TankModel(), *_vehicleMarkHandler);
    _vehicleMarkHandler->Setup(TankModel(), DamageHandler());
    // Second listener to the same death: the marker handler hides the marker, this one tells the
    // mission. Clear has to remove both.
    DamageHandler().OnDeath().Subscribe(this, &CTank::OnDeath);
}

void CTank::Tick(const CGameTimeTickSignal& signal)
{
    CScriptedVehicle::Tick(signal);
    // The despawner may have cleared the tank inside the base's tick.
    if (!IsCleared())
    {
        _turretHandler->Tick(signal.DeltaTime);
    }
}

void CTank::Clear()
{
    // A repeated call stops here, before the model and the damage handler are touched again.
    if (IsCleared())
    {
        return;
    }
    TankModel().ClearAnimator();
    DamageHandler().OnDeath().Unsubscribe(this, &CTank::OnDeath);
    CScriptedVehicle::Clear();
    _vehicleMarkHandler->Clear();
}

void CTank::OnDeath()
{
    Services().EventBus.Send(CTargetHitSignal::OnTankDestroyed(VehicleId()));
}

} // namespace Morvik
