#pragma once

#include "platform/core/UniqueId.h"
#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/math/Math.h"
#include "data/missions/MissionScriptIds.h"
#include "data/missions/SpawnInfo.h"
#include "game/mission/events/MissionVehicles.h"
#include "game/vehicles/VehicleState.h"

#include <memory>
#include <vector>

namespace OrvaneEngine
{
class IEventBus;
}

namespace Morvik
{

class CAgent;
class CBulletTimeController;
class CEnemyHealth;
class CExplosionHandler;
class CGameplayConfig;
class CPointHandler;
class CScriptedVehicleModel;
class CTimedExplosionHandler;
class CTransportCrewHandler;
class CTransportDamageHandler;
class CTransportModel;
class CVehicleDespawner;
class CVehicleMovement;
class CWaypoint;
class IVehicleRotationStrategy;
struct CGameTimeTickSignal;

/// The mission's services every scripted vehicle works with, resolved once by the factory.
struct SVehicleServices
{
    /// Absent where the mission has no kill camera.
    const CBulletTimeController* BulletTimeController;
    CTimedExplosionHandler& TimedExplosionHandler;
    CExplosionHandler& ExplosionHandler;
    const CGameplayConfig& GameplayConfig;
    CEnemyHealth& EnemyHealth;
    CPointHandler& PointHandler;
    OrvaneEngine::IEventBus& EventBus;
};

/// What one spawn of a vehicle is: its pooled model, its route with its stops, and its hit points.
struct SVehicleSpawn
{
    CScriptedVehicleModel& Model;
    std::vector<Platform::CRef<CWaypoint>> MovementPath;
    std::vector<ServerData::CWaitPoint> WaitPoints;
    ServerData::EVehicleId VehicleId;
    int Health;
};

/// A vehicle a mission wave drives along a fixed route: it stops where the script says, lets its crew out, fights or
/// leaves, and it can be shot to pieces. Every kind answers a few questions (how its route ends, whether it crashes or
/// blows up at once, how it turns) and the shared parts do the rest: the state that all its handlers listen to, the
/// movement, the damage handler and the despawner. It ticks on game time from Initialize until Clear.
class CScriptedVehicle : public Platform::CLifetimeOwner, public IVehicle
{
public:
    CScriptedVehicle(const SVehicleServices& services, SVehicleSpawn spawn);
    ~CScriptedVehicle() override;

    ServerData::EVehicleId VehicleId() const final { return _vehicleId; }

    virtual CVehicleState& State() = 0;
    virtual CVehicleMovement& Movement() = 0;
    /// Where a force stop ends once the vehicle stands still.
    virtual ETransportState AfterForceStopState() const = 0;
    /// Blows up when its hit points run out (the others crash first).
    virtual bool InstantDestruction() const = 0;
    /// Brakes to a stop at the route's last point.
    virtual bool SlowOnEnd() const = 0;
    virtual IVehicleRotationStrategy& RotationStrategy() = 0;
    virtual EVehicleEnd VehicleEnd() const = 0;

    /// Makes the damage handler and the despawner; kinds then make their state, movement and handlers.
    virtual void Construct();
    /// Starts the vehicle Moving on its route and ticking; kinds then set up their own handlers.
    virtual void Initialize();
    void Clear() override;
    /// Movement, damage, despawner; kinds append their own steps.
    virtual void Tick(const CGameTimeTickSignal& signal);

    bool IsCleared() const { return _cleared; }
    bool IsDestroyed() const;
    /// The id every part of the vehicle reports as its hit id.
    Platform::SUniqueId BodyId() const;
    Platform::vec3 Position() const;
    CScriptedVehicleModel& Model() const { return _model; }
    CTransportDamageHandler& DamageHandler() const { return *_damageHandler; }

protected:
    const SVehicleServices& Services() const { return _services; }
    const std::vector<Platform::CRef<CWaypoint>>& MovementPath() const { return _movementPath; }
    /// The vehicle leaves the mission at the end of its route or of its fade: it is cleared; kinds with a crew first
    /// take whoever is still aboard with them.
    virtual void Despawn() { Clear(); }

private:
    class CTickScope;

    SVehicleServices _services;
    CScriptedVehicleModel& _model;
    std::vector<Platform::CRef<CWaypoint>> _movementPath;
    std::vector<ServerData::CWaitPoint> _waitPoints;
    ServerData::EVehicleId _vehicleId;
    int _vehicleHealth;
    std::unique_ptr<CTransportDamageHandler> _damageHandler;
    std::unique_ptr<CVehicleDespawner> _despawner;
    /// Ends the tick subscription at Clear, before the vehicle itself goes.
    std::unique_ptr<CTickScope> _ticks;
    bool _cleared = false;
};

/// A vehicle with a crew: a driver and passengers in seats.
class ITransportVehicle
{
public:
    virtual ~ITransportVehicle() = default;
    virtual void SetDriver(std::shared_ptr<CAgent> driver) = 0;
    virtual void AddPassenger(std::shared_ptr<CAgent> passenger) = 0;
};

/// A transport with a seat for a special passenger: the humvee's gunner.
class ITransportHaveSpecial
{
public:
    virtual ~ITransportHaveSpecial() = default;
    virtual void SetSpecial(std::shared_ptr<CAgent> special) = 0;
};

/// The crewed scripted vehicles: helicopter, boat, van, military truck, humvee and bike. They differ in their answers
/// to the scripted vehicle, their crew handler and their models.
class CTransport : public CScriptedVehicle, public ITransportVehicle
{
public:
    CTransport(const SVehicleServices& services, SVehicleSpawn spawn);
    ~CTransport() override;

    CVehicleState& State() override;
    CTransportState& TransportState() { return *_state; }
    CVehicleMovement& Movement() override;

    void SetDriver(std::shared_ptr<CAgent> driver) override;
    void AddPassenger(std::shared_ptr<CAgent> passenger) override;
    virtual CTransportCrewHandler& CrewHandler() = 0;
    /// A hit on the driver makes it crash (the helicopter, the bike); the others stop.
    virtual bool CrashOnDriverHit() const = 0;
    /// Every passenger leaves in the same tick (the humvee); the others one a second.
    virtual bool SimultaneousDisembark() const = 0;
    bool CrashesOnDriverHit() const { return CrashOnDriverHit(); }

    void Construct() override;
    void Initialize() override;
    void Clear() override;
    void Tick(const CGameTimeTickSignal& signal) override;

protected:
    CTransportModel& TransportModel() const;
    /// Passengers who never got out die with the vehicle: nobody could fight them once it is gone.
    void Despawn() override;

private:
    std::unique_ptr<CTransportState> _state;
    std::unique_ptr<CVehicleMovement> _movement;
};

} // namespace Morvik
