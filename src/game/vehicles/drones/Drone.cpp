/*
 * Assembles a combat drone from its state, brain, health, movement and shooting parts and drives
 * them on game time. The constructor wires the parts, and Initialize then hands them to the model,
 * starts the brain and subscribes to the clock. From there the brain picks states, and a change to
 * AlertShooting makes the drone fire a burst. Clear gives the model back while the object lives
 * on, so the code that reads the model's place has to cope with its absence.
 */
#include "game/vehicles/drones/Drone.h"

#include "platform/core/RandomSource.h"
#include "platform/scene/Object.h"
#include "engine/events/EventBus.h"
#include "data/missions/EBodyPart.h"
#include "game/actors/brain/AgentAlerter.h"
#include "game/actors/brain/AgentBrainState.h"
#include "game/actors/shooting/AgentShootHandler.h"
#include "game/actors/shooting/AgentTargetHandler.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/mission/GameplayConfig.h"
#include "game/mission/targets/ShowAgent.h"
#include "game/vehicles/drones/DroneBrain.h"
#include "game/vehicles/drones/DroneHealth.h"
#include "game/vehicles/drones/DroneModel.h"
#include "game/vehicles/drones/DroneMovement.h"
#include "game/vehicles/drones/DronePart.h"
#include "game/vehicles/drones/DroneState.h"
#include "game/world/points/Waypoint.h"

namespace Morvik
{

bool CDroneTarget::IsValid() const
{
    // False after Clear as well as after death. Ask this before Transform, HitPart or
    // GetMissPoint, which throw once the model is gone.
    return _model && !_health.IsDead();
}

Platform::CTransform& CDroneTarget::Transform()
{
    if (!_model)
    {
        throw Platform::CReferenceError("the target of a cleared drone has no place");
    }
    return _model->Transform();
}

ServerData::EBodyPart CDroneTarget::GetHitPart()
{
    return ServerData::EBodyPart::None;
}

IDamageableTransform& CDroneTarget::HitPart()
{
    if (!_model)
    {
        throw Platform::CReferenceError("the target of a cleared drone has no part");
    }
    return _model->DronePart();
}

Platform::vec3 CDroneTarget::GetMissPoint()
{
    const Platform::CTransform& part = HitPart().Transform();
    // Directions follow the part's own axes, so a tilted drone tilts its miss points too. For a
    // level part at height 10, a draw of 0 gives a point at height 9. The default takes every draw
    // not listed, so a point always comes back.
    switch (Platform::CRandomSource::Global().Next(4))
    {
    case 0:
        return part.Position() - part.Up();
    case 1:
        return part.Position() + part.Right();
    case 2:
        return part.Position() - part.Right();
    default:
        return part.Position() + part.Up();
    }
}

/// Owns the drone's clock subscription, so that Clear can end it while the drone stays listed.
class CDrone::CTickScope final : public Platform::CLifetimeOwner
{
};

CDrone::CDrone(const SDroneServices& services, SDroneSpawn spawn)
    : _services(services), _model(&spawn.Model), _requiredToMission(spawn.RequiredToMission), _marker(spawn.Marker)
{
    auto& s = _services;
    CDroneModel& model = *_model;
    // The order of construction matters: each part takes references to parts made above it, so the
    // state comes first and the shoot handler, which needs targeting, health and state, comes
    // last.
    _state = std::make_unique<CDroneState>(_marker.Get(), spawn.InitialState);
    const ServerData::EWaypointId spawnId = spawn.SpawnPoint ? spawn.SpawnPoint->WaypointId() : ServerData::EWaypointId::None;
    _brainState = std::make_unique<CAgentBrainState>(s.PointHandler, spawnId);
    _brain = std::make_unique<CDroneBrain>(*_brainState, *_state, model, std::move(spawn.MovementPath));
    // The handler lives in the brain state but needs the brain, and the brain needs the brain
    // state, so it can be set only once both exist.
    _brainState->SetDefaultAlertLogicHandler(
        std::make_unique<CDroneAlertLogicHandler>(s.GameplayConfig, s.PointHandler, *_state, model, *_brain));
    _alerter = std::make_unique<CAgentAlerter>(*_state, s.MissionTargetCollection, s.GameplayConfig.RadiusEachOtherAlert());
    CDroneHealth::SDependencies healthDependencies{s.EventBus, s.Translation, s.GameModeManager, s.EnemyHealth, s.PopUps};
    _health = std::make_unique<CDroneHealth>(healthDependencies, _marker.Get(), *_state, model);
    _droneTarget = std::make_unique<CDroneTarget>(*_health, model);
    _movement = std::make_unique<CDroneMovement>(model, *_state, s.PlayerTarget);
    _targetHandler = std::make_unique<CAgentTargetHandler>(s.TargetsHandler, *_state, true);
    _shootHandler = std::make_unique<CAgentShootHandler>(*_targetHandler, s.BulletFactory, nullptr, s.VfxCollection, *_health, *_state,
                                                         _marker.Get(), s.EventBus);
}

CDrone::~CDrone()
{
    // Ended before the members are destroyed, so neither a tick nor a state change can call into a
    // part already gone. Giving back the marker and the model is left to Clear.
    _ticks.reset();
    Lifetime().End();
}

void CDrone::Initialize()
{
    auto& s = _services;
    CDroneModel& model = *_model;
    model.Setup(*_state, *_health, *_alerter, *_movement, s.EnemyHealth, s.ExplosionHandler, s.TimedExplosionHandler);
    if (_marker)
    {
        _marker->Setup(s.CameraController, Platform::CRef<Platform::CObject>(model.PopUpDamageTransform()), false);
    }
    SAgentShootInfo shootInfo;
    shootInfo.Accuracy = model.Accuracy();
    shootInfo.Damage = model.Damage();
    shootInfo.ShootForce = model.ShootForce();
    shootInfo.ShotCount = model.ShootCount();
    shootInfo.ShotDelay = model.ShootDelay();
    shootInfo.ShootPoint = Platform::CRef<Platform::CObject>(model.ShootPoint());
    shootInfo.ShootVfx = model.ShootVfx();
    _shootHandler->Setup(shootInfo);
    // This may change the state at once, for example to AlertMoving for a drone that spawns
    // alerted without a path, so the model, marker and shooting are set up before it. The drone's
    // own state listener is added further down and does not hear that first change.
    _brain->Setup();
    _alerter->Setup(Platform::CRef<Platform::CObject>(model.Object()));

    _ticks = std::make_unique<CTickScope>();
    s.EventBus.Subscribe<CGameTimeTickSignal>(*_ticks, [this](const CGameTimeTickSignal& signal) { Tick(signal); });
    // Shares the clock's scope, so a state change after Clear fires no burst.
    _state->OnStateChanged.Subscribe(*_ticks, [this] { OnStateChanged(); });
}

void CDrone::Tick(const CGameTimeTickSignal& signal)
{
    // Death stops the work here but not the subscription, which lasts until Clear or destruction.
    if (_cleared || _health->IsDead())
    {
        return;
    }
    const float delta = signal.DeltaTime;
    _model->OnTick(delta);
    // The state goes before movement, targeting and shooting, so they all work from whatever state
    // this tick leaves.
    _state->Tick(delta);
    _movement->Tick(delta);
    _targetHandler->Tick();
    _alerter->Tick();
    _shootHandler->Tick(delta);
}

void CDrone::OnStateChanged()
{
    // EndOfShoot below changes the state while this call is still running, so the method is
    // entered again. The nested call finds AlertWaiting and leaves here, and the outer one goes on
    // to fire.
    if (_state->State() != EAgentState::AlertShooting)
    {
        return;
    }
    _shootHandler->StartOfShoot();
    // The shooting ends at once, so the brain goes straight back to waiting; the burst is fired after that change,
    // since a change of state drops the bullets a burst still has pending.
    _state->EndOfShoot();
    _shootHandler->Shoot();
}

IMissionTargetHealth& CDrone::Health()
{
    return *_health;
}

ITargetable& CDrone::Target()
{
    return *_droneTarget;
}

Platform::vec3 CDrone::Position() const
{
    return _model ? _model->Transform().Position() : _lastPosition;
}

Platform::vec3 CDrone::AimPosition() const
{
    // Once cleared, this gives the saved body position, since the hit part's own place is not
    // kept.
    return _model ? _model->DronePart().Transform().Position() : _lastPosition;
}

void CDrone::Clear()
{
    if (_cleared)
    {
        return;
    }
    // Set before the teardown, so a call to Clear from within it returns at once.
    _cleared = true;
    _ticks.reset();
    if (_marker)
    {
        _marker->ReturnToPool();
        _marker = nullptr;
    }
    // The parts are cleared while the model still exists, since health and target were built on
    // it.
    _health->Clear();
    _shootHandler->Clear();
    _alerter->Clear();
    _droneTarget->Clear();
    // The pointer is emptied before the model goes back to its pool, so a query during
    // ReturnToPool gets the saved position and not a pooled model.
    if (CDroneModel* model = std::exchange(_model, nullptr).Get())
    {
        _lastPosition = model->Transform().Position();
        model->ReturnToPool();
    }
}

} // namespace Morvik
