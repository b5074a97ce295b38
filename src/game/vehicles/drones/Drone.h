#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/lifetime/Ref.h"
#include "game/actors/brain/AgentAlerter.h"
#include "game/messages/gameplay/EAgentState.h"
#include "game/mission/targets/MissionTarget.h"
#include "game/vehicles/Vehicle.h"
#include "game/vehicles/drones/DroneModel.h"

#include <memory>
#include <vector>

namespace OrvaneEngine
{
class IEventBus;
class ITranslation;
} // namespace OrvaneEngine

namespace Morvik
{

class CAgentBrainState;
class CAgentBulletFactory;
class CAgentShootHandler;
class CAgentTargetHandler;
class CDroneBrain;
class CDroneHealth;
class CDroneModel;
class CDroneMovement;
class CDronePart;
class CDroneState;
class CEnemyHealth;
class CExplosionHandler;
class CGameCameraController;
class CGameplayConfig;
class CMissionTargetCollection;
class CPlayerTarget;
class CPointHandler;
class CPopUpDamageCollection;
class CTargetsHandler;
class CTimedExplosionHandler;
class CVfxCollection;
class CWaypoint;
class IGameModeManager;
class IShowAgent;
struct CGameTimeTickSignal;

/// The mission's services a drone works with, resolved once by the vehicle factory.
struct SDroneServices
{
    OrvaneEngine::IEventBus& EventBus;
    OrvaneEngine::ITranslation& Translation;
    IGameModeManager& GameModeManager;
    /// Absent in a world without the player's side.
    CPlayerTarget* PlayerTarget;
    CPointHandler& PointHandler;
    CVfxCollection& VfxCollection;
    CTargetsHandler& TargetsHandler;
    const CGameplayConfig& GameplayConfig;
    CExplosionHandler& ExplosionHandler;
    CTimedExplosionHandler& TimedExplosionHandler;
    CAgentBulletFactory& BulletFactory;
    CGameCameraController& CameraController;
    /// Absent when the mission shows no damage numbers.
    CPopUpDamageCollection* PopUps;
    CMissionTargetCollection& MissionTargetCollection;
    CEnemyHealth& EnemyHealth;
};

/// What one spawn of a combat drone is.
struct SDroneSpawn
{
    CDroneModel& Model;
    std::vector<Platform::CRef<CWaypoint>> MovementPath;
    bool RequiredToMission;
    /// The enemy marker, or null when the HUD has none.
    IShowAgent* Marker;
    Platform::CRef<CWaypoint> SpawnPoint;
    EAgentState InitialState;
};

/// What others see of a drone when they shoot at it: its body part, or a point beside it for a miss.
class CDroneTarget final : public Platform::CLifetimeOwner, public ITargetable, public ITargetHitPart
{
public:
    CDroneTarget(const IMissionTargetHealth& health, CDroneModel& model) : _health(health), _model(&model) {}

    bool IsEnemy() const override { return true; }
    bool IsValid() const override;
    bool IsPlayer() const override { return false; }
    Platform::CTransform& Transform() override;
    ServerData::EBodyPart GetHitPart() override;
    /// One unit off the part: below, right, left or above it, in its own axes.
    Platform::vec3 GetMissPoint() override;
    IDamageableTransform& HitPart() override;
    /// The target goes with its model.
    void Clear() { _model = nullptr; }

private:
    const IMissionTargetHealth& _health;
    Platform::CRef<CDroneModel> _model;
};

/// A flying enemy of a mission wave. Calm, it flies its scripted path or hovers; alerted, it hops between free
/// drone points, hovers at each and fires a few bursts at its target. It counts for the wave like a soldier; shot
/// down, it falls as a wreck that explodes. It ticks on game time from Initialize until it dies or is cleared.
class CDrone final : public Platform::CLifetimeOwner, public IVehicle, public ITargetableMissionTarget, public IAlertable
{
public:
    CDrone(const SDroneServices& services, SDroneSpawn spawn);
    ~CDrone() override;

    void Initialize();

    ServerData::EVehicleId VehicleId() const override { return ServerData::EVehicleId::Drone; }
    IMissionTargetHealth& Health() override;
    bool RequiredToMission() const override { return _requiredToMission; }
    bool IsEnemy() const override { return true; }
    ITargetable& Target() override;
    CAgentAlerter& Alerter() override { return *_alerter; }
    Platform::vec3 Position() const override;
    /// Where shots at it go: its hit part.
    Platform::vec3 AimPosition() const;
    /// Gives the marker and the model back and stops ticking; a second call does nothing.
    void Clear() override;

    CDroneState& State() const { return *_state; }
    CDroneHealth& DroneHealth() const { return *_health; }
    CDroneMovement& Movement() const { return *_movement; }
    CDroneBrain& Brain() const { return *_brain; }
    CAgentBrainState& BrainState() const { return *_brainState; }
    CAgentShootHandler& ShootHandler() const { return *_shootHandler; }
    CAgentTargetHandler& TargetHandler() const { return *_targetHandler; }
    /// Null once cleared.
    CDroneModel* Model() const { return _model.Get(); }
    bool IsCleared() const { return _cleared; }

    void Tick(const CGameTimeTickSignal& signal);

private:
    class CTickScope;

    void OnStateChanged();

    SDroneServices _services;
    Platform::CRef<CDroneModel> _model;
    bool _requiredToMission;
    Platform::CRef<IShowAgent> _marker;
    Platform::vec3 _lastPosition{0};

    std::unique_ptr<CDroneState> _state;
    std::unique_ptr<CAgentBrainState> _brainState;
    std::unique_ptr<CDroneBrain> _brain;
    std::unique_ptr<CAgentAlerter> _alerter;
    std::unique_ptr<CDroneHealth> _health;
    std::unique_ptr<CDroneTarget> _droneTarget;
    std::unique_ptr<CDroneMovement> _movement;
    std::unique_ptr<CAgentTargetHandler> _targetHandler;
    std::unique_ptr<CAgentShootHandler> _shootHandler;
    /// Ends the tick subscription at Clear, before the drone itself goes.
    std::unique_ptr<CTickScope> _ticks;
    bool _cleared = false;
};

} // namespace Morvik
