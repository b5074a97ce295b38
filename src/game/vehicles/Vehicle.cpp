/*
 * Runs a scripted vehicle from construction to its return to the pool, forwarding each game-time
 * tick to movement, damage and despawning, with crew handling layered on top for transports.
 * Construct must come before Initialize, because Initialize hands the parts made there to one
 * another. Clear ends the life once: it restores the paths, returns the model and drops the tick
 * subscription.
 */
#include "game/vehicles/Vehicle.h"

#include "platform/scene/Transform.h"
#include "engine/events/EventBus.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/vehicles/VehicleMovement.h"
#include "game/vehicles/spawning/VehicleDespawner.h"
#include "game/vehicles/transport/TransportCrew.h"
#include "game/vehicles/transport/TransportDamageHandler.h"
#include "game/vehicles/transport/TransportModel.h"

namespace Morvik
{

/// Owns the game-time tick subscription, so Clear can end it before the vehicle goes.
class CScriptedVehicle::CTickScope final : public Platform::CLifetimeOwner
{
};

CScriptedVehicle::CScriptedVehicle(const SVehicleServices& services, SVehicleSpawn spawn)
    : _services(services),
      _model(spawn.Model),
      _movementPath(std::move(spawn.MovementPath)),
      _waitPoints(std::move(spawn.WaitPoints)),
      _vehicleId(spawn.VehicleId),
      _vehicleHealth(spawn.Health)
{
}

CScriptedVehicle::~CScriptedVehicle() = default;

void CScriptedVehicle::Construct()
{
    _damageHandler = std::make_unique<CTransportDamageHandler>();
    _despawner = std::make_unique<CVehicleDespawner>();
}

void CScriptedVehicle::Initialize()
{
    // State is set up first because movement, despawner and damage handler are all given it.
    State().Setup(AfterForceStopState(), VehicleEnd());
    Movement().Setup(_model, _movementPath, _waitPoints, State(), RotationStrategy(), SlowOnEnd());
    _despawner->Setup(State(), _model, [this] { Despawn(); }, VehicleEnd());
    _damageHandler->Setup(_services.BulletTimeController, State(), _model, _services.TimedExplosionHandler, _vehicleHealth,
                          InstantDestruction(), dynamic_cast<IVehicleHaveDissolve*>(&_model) != nullptr);
    _model.Setup(*_damageHandler, _services.EnemyHealth, _services.ExplosionHandler, _services.TimedExplosionHandler);
    _ticks = std::make_unique<CTickScope>();
    _services.EventBus.Subscribe<CGameTimeTickSignal>(*_ticks, [this](const CGameTimeTickSignal& signal) { Tick(signal); });
}

void CScriptedVehicle::Tick(const CGameTimeTickSignal& signal)
{
    Movement().Tick(signal.DeltaTime);
    _damageHandler->Tick(signal.DeltaTime);
    _despawner->Tick(signal.DeltaTime);
}

void CScriptedVehicle::Clear()
{
    if (_cleared)
    {
        return;
    }
    // Set before the work below, so a call that comes back here while the vehicle is being cleared
    // returns at once.
    _cleared = true;
    if (auto* navmesh = dynamic_cast<IVehicleModifyNavmesh*>(&_model))
    {
        navmesh->RestoreNavmesh();
    }
    _model.ReturnToPool();
    _ticks.reset();
}

bool CScriptedVehicle::IsDestroyed() const
{
    // Before Construct there is no damage handler, and the vehicle counts as not destroyed.
    return _damageHandler && _damageHandler->IsDead();
}

Platform::SUniqueId CScriptedVehicle::BodyId() const
{
    return _damageHandler ? _damageHandler->Id() : Platform::SUniqueId{};
}

Platform::vec3 CScriptedVehicle::Position() const
{
    return _model.Transform().Position();
}

CTransport::CTransport(const SVehicleServices& services, SVehicleSpawn spawn) : CScriptedVehicle(services, std::move(spawn)) {}

CTransport::~CTransport() = default;

CVehicleState& CTransport::State()
{
    return *_state;
}

CVehicleMovement& CTransport::Movement()
{
    return *_movement;
}

void CTransport::Construct()
{
    CScriptedVehicle::Construct();
    // Asking the kind here works because the object is complete by now; in the constructor the
    // virtual call could not reach the derived answer.
    _state = std::make_unique<CTransportState>(CrashOnDriverHit());
    _movement = std::make_unique<CTransportMovement>();
}

void CTransport::Initialize()
{
    CScriptedVehicle::Initialize();
    CrewHandler().Setup(Services().EventBus, Services().PointHandler, TransportModel(), *_state, SimultaneousDisembark(),
                        Services().GameplayConfig);
}

void CTransport::Tick(const CGameTimeTickSignal& signal)
{
    CScriptedVehicle::Tick(signal);
    // The base tick can end in Despawn, which clears the vehicle; its crew must not be ticked
    // after that.
    if (!IsCleared())
    {
        CrewHandler().Tick(signal.DeltaTime);
    }
}

void CTransport::Clear()
{
    // The base has the same guard, but it would come too late to keep the crew handler from being
    // cleared twice.
    if (IsCleared())
    {
        return;
    }
    CrewHandler().Clear();
    CScriptedVehicle::Clear();
}

void CTransport::Despawn()
{
    if (!IsCleared())
    {
        // Must run before the base Despawn, whose virtual Clear comes back to this class and
        // clears the crew handler.
        CrewHandler().KillCrewAboard();
    }
    CScriptedVehicle::Despawn();
}

void CTransport::SetDriver(std::shared_ptr<CAgent> driver)
{
    CrewHandler().SetDriver(std::move(driver));
}

void CTransport::AddPassenger(std::shared_ptr<CAgent> passenger)
{
    CrewHandler().AddPassenger(std::move(passenger));
}

CTransportModel& CTransport::TransportModel() const
{
    // The cast is unchecked, so a transport must be spawned with a CTransportModel.
    return static_cast<CTransportModel&>(Model());
}

} // namespace Morvik
