#pragma once

#include "platform/core/lifetime/Ref.h"
#include "game/vehicles/drones/Drone.h"
#include "game/vehicles/drones/DroneHealth.h"
#include "game/vehicles/drones/DroneModel.h"

namespace Platform
{
class CParticleSystem;
}

namespace Morvik
{

class CKeyDroneModel;
class CKeyDroneState;

/// The key drone's health: hits take it down unchanged, the player's show their damage; no hit is reported.
class CKeyDroneHealth final : public CDroneHealthBase
{
public:
    CKeyDroneHealth(CEnemyHealth& enemyHealth, CPopUpDamageCollection* popUps, IShowAgent* showAgent, CKeyDroneModel& model,
                    CDroneState& state);

    void Hit(float damage, const SBodyPartHitInfo& hitInfo, float hitDistance) override;
};

/// Wanders the key drone at random within a disc around its spawn point, at the spawn's height, in straight legs
/// that slow down as they arrive. It never turns the drone; only the bank shows where it goes.
class CKeyDroneRoamMovement final : public Platform::CLifetimeOwner, public IDroneMovement
{
public:
    static constexpr float TargetReachedThreshold = 0.2f;
    static constexpr float ArriveSlowdownCoef = 2.0f;

    CKeyDroneRoamMovement(CKeyDroneModel& model, Platform::vec3 anchor);

    void Tick(float deltaTime);
    /// A uniformly random point of the disc, at the anchor's height.
    Platform::vec3 GetRandomTargetPoint() const;

    Platform::vec3 MoveVector() const override;
    float CurrentSpeed() const override { return _currentSpeed; }

private:
    CKeyDroneModel& _model;
    Platform::vec3 _anchor;
    Platform::vec3 _targetPoint;
    float _currentSpeed = 0;
};

/// The glow that marks a key drone for the first seconds of its flight.
class CKeyDroneMarker final
{
public:
    CKeyDroneMarker(float visibleMarkerDuration, std::vector<Platform::CRef<Platform::CParticleSystem>> particleSystems)
        : _particleSystems(std::move(particleSystems)), _visibleMarkerDuration(visibleMarkerDuration)
    {
    }

    void Tick(float deltaTime);
    /// Once only: every marker system stops emitting, its children too; what flies lives out its life.
    void Stop();
    bool IsStopped() const { return _isStopped; }

private:
    std::vector<Platform::CRef<Platform::CParticleSystem>> _particleSystems;
    float _visibleMarkerDuration;
    float _visibleTimer = 0;
    bool _isStopped = false;
};

/// What one spawn of the key drone is.
struct SKeyDroneSpawn
{
    CKeyDroneModel& Model;
    /// The key-drone marker, or null when the HUD has none.
    IShowAgent* Marker;
    Platform::CRef<CWaypoint> SpawnPoint;
};

/// The chest-room key drone: it roams calmly near its spawn point carrying a key chest, never fights and is never
/// alerted; shot down it drops the chest, explodes and announces the key. Its wreck lies a while, fades and goes.
/// It never counts for the mission's end.
class CKeyDrone final : public Platform::CLifetimeOwner, public IVehicle, public IMissionTarget
{
public:
    CKeyDrone(const SDroneServices& services, SKeyDroneSpawn spawn);
    ~CKeyDrone() override;

    void Initialize();

    ServerData::EVehicleId VehicleId() const override { return ServerData::EVehicleId::KeyDrone; }
    IMissionTargetHealth& Health() override;
    bool RequiredToMission() const override { return false; }
    bool IsEnemy() const override { return false; }
    void Clear() override;

    CKeyDroneHealth& KeyDroneHealth() const { return *_health; }
    CDroneState& State() const;
    CKeyDroneRoamMovement& Movement() const { return *_movement; }
    CKeyDroneMarker& Marker() const { return *_marker; }
    /// Null once cleared.
    CKeyDroneModel* Model() const { return _model.Get(); }
    bool IsCleared() const { return _cleared; }

    void Tick(const CGameTimeTickSignal& signal);

private:
    class CTickScope;

    void TickDespawn(float deltaTime);
    void OnDowned();

    SDroneServices _services;
    Platform::CRef<CKeyDroneModel> _model;
    Platform::CRef<IShowAgent> _showAgent;
    std::unique_ptr<CKeyDroneState> _state;
    std::unique_ptr<CAgentAlerter> _alerter;
    std::unique_ptr<CKeyDroneHealth> _health;
    std::unique_ptr<CKeyDroneRoamMovement> _movement;
    std::unique_ptr<CKeyDroneMarker> _marker;
    std::unique_ptr<CTickScope> _ticks;
    float _despawnTimer = 0;
    bool _cleared = false;
};

} // namespace Morvik
