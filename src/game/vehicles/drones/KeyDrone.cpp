/*
 * Runs a drone through one life: it drifts between random points, dies from hits, lies as a wreck,
 * fades and hands its model back to the pool. CKeyDrone builds state, alerter, health, movement
 * and marker around one pooled model, and Initialize then wires them to the game clock and the
 * death event. While the health lasts, a tick drives marker, model, state and movement; after
 * death it only advances the despawn timer, which ends in Clear.
 */
#include "game/vehicles/drones/KeyDrone.h"

#include "platform/core/RandomSource.h"
#include "platform/render/renderers/ParticleSystem.h"
#include "platform/scene/Object.h"
#include "engine/events/EventBus.h"
#include "game/actors/brain/AgentAlerter.h"
#include "game/enemyhealth/EnemyHealth.h"
#include "game/hits/HitInfo.h"
#include "game/messages/economy/ProgressionSignals.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/mission/targets/ShowAgent.h"
#include "game/vehicles/drones/DroneAudio.h"
#include "game/vehicles/drones/DroneState.h"
#include "game/vehicles/drones/KeyDroneModel.h"
#include "game/world/points/Waypoint.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Morvik
{

CKeyDroneHealth::CKeyDroneHealth(CEnemyHealth& enemyHealth, CPopUpDamageCollection* popUps, IShowAgent* showAgent, CKeyDroneModel& model,
                                 CDroneState& state)
    : CDroneHealthBase(enemyHealth, popUps, showAgent, state, model, "key_drone_health_death")
{
}

void CKeyDroneHealth::Hit(float damage, const SBodyPartHitInfo& hitInfo, float)
{
    // A wreck can still be hit while it lies and fades; returning here keeps Death from running a
    // second time.
    if (IsDead())
    {
        return;
    }
    TakeDamage(damage);
    if (hitInfo.DamageSourceType == EDamageSourceType::Player)
    {
        // ShowDamage gets the full amount of the hit, even when less health than that was left.
        ShowDamage(damage);
    }
    if (IsDead())
    {
        Death(hitInfo);
    }
}

CKeyDroneRoamMovement::CKeyDroneRoamMovement(CKeyDroneModel& model, Platform::vec3 anchor) : _model(model), _anchor(anchor)
{
    // Reads _model and _anchor, so it has to run after the initialiser list has set both.
    _targetPoint = GetRandomTargetPoint();
}

// A draw of 0.25 with a roam radius of 8 gives a distance of 4, because half the radius encloses a
// quarter of the area.
Platform::vec3 CKeyDroneRoamMovement::GetRandomTargetPoint() const
{
    auto& random = Platform::CRandomSource::Global();
    // The square root spreads the points evenly over the disc instead of crowding them at its centre.
    const float radius = std::sqrt(static_cast<float>(random.NextDouble())) * _model.RoamRadius();
    const float angle = static_cast<float>(random.NextDouble()) * 2.0f * std::numbers::pi_v<float>;
    return _anchor + Platform::vec3(std::cos(angle) * radius, 0, std::sin(angle) * radius);
}

Platform::vec3 CKeyDroneRoamMovement::MoveVector() const
{
    return _targetPoint - _model.Transform().Position();
}

void CKeyDroneRoamMovement::Tick(float deltaTime)
{
    const Platform::vec3 toTarget = MoveVector();
    const float distance = glm::length(toTarget);
    // Picking a new target uses up this tick, and the early return also keeps the division by
    // distance below away from zero. _currentSpeed is kept, so the next leg starts at the arrival
    // speed.
    if (distance < TargetReachedThreshold)
    {
        _targetPoint = GetRandomTargetPoint();
        return;
    }
    // With a top speed of 3 the braking limit takes over at a distance of 1.5; at 0.5 the drone is
    // allowed a speed of 1.
    const float allowed = std::min(_model.MaxSpeed(), ArriveSlowdownCoef * distance);
    // Closes a share of the gap to the allowed speed: an acceleration of 2 and a tick of 0.1 close
    // a fifth of it. The clamp stops a long tick from shooting past the allowed speed.
    _currentSpeed += (allowed - _currentSpeed) * std::clamp(_model.Acceleration() * deltaTime, 0.0f, 1.0f);
    Platform::CTransform& transform = _model.Transform();
    transform.SetPosition(transform.Position() + toTarget / distance * _currentSpeed * deltaTime);
    _model.Audio().UpdateSpeed(_currentSpeed);
}

void CKeyDroneMarker::Tick(float deltaTime)
{
    if (_isStopped)
    {
        return;
    }
    _visibleTimer += deltaTime;
    if (_visibleTimer >= _visibleMarkerDuration)
    {
        Stop();
    }
}

void CKeyDroneMarker::Stop()
{
    if (_isStopped)
    {
        return;
    }
    _isStopped = true;
    for (const auto& system : _particleSystems)
    {
        if (!system)
        {
            continue;
        }
        for (Platform::CParticleSystem* child : system->Object().GetComponentsInChildren<Platform::CParticleSystem>(true))
        {
            child->Stop(false);
        }
    }
}

/// Owns the key drone's clock subscription, so that Clear can end it while the drone stays listed.
class CKeyDrone::CTickScope final : public Platform::CLifetimeOwner
{
};

CKeyDrone::CKeyDrone(const SDroneServices& services, SKeyDroneSpawn spawn)
    : _services(services), _model(&spawn.Model), _showAgent(spawn.Marker)
{
    CKeyDroneModel& model = *_model;
    // The state comes first because the alerter and the health are built on a reference to it.
    _state = std::make_unique<CKeyDroneState>(_showAgent.Get(), EAgentState::Safe);
    _alerter = std::make_unique<CAgentAlerter>(*_state, services.MissionTargetCollection, 0.0f);
    _health = std::make_unique<CKeyDroneHealth>(services.EnemyHealth, services.PopUps, _showAgent.Get(), model, *_state);
    // Without a spawn point the roaming disc is centred on where the model stands now.
    const Platform::vec3 anchor = spawn.SpawnPoint ? spawn.SpawnPoint->Transform().Position() : model.Transform().Position();
    _movement = std::make_unique<CKeyDroneRoamMovement>(model, anchor);
    _marker = std::make_unique<CKeyDroneMarker>(model.VisibleMarkerDuration(), model.MarkerParticleSystems());
}

CKeyDrone::~CKeyDrone()
{
    // The handlers capture this, so their subscriptions end first, while the members they use
    // still exist.
    _ticks.reset();
    Lifetime().End();
}

CDroneState& CKeyDrone::State() const
{
    return *_state;
}

IMissionTargetHealth& CKeyDrone::Health()
{
    return *_health;
}

void CKeyDrone::Initialize()
{
    auto& s = _services;
    CKeyDroneModel& model = *_model;
    model.Setup(*_state, *_health, *_alerter, *_movement, s.EnemyHealth, s.ExplosionHandler, s.TimedExplosionHandler);
    if (_showAgent)
    {
        _showAgent->Setup(s.CameraController, Platform::CRef<Platform::CObject>(model.PopUpDamageTransform()), false);
    }
    _ticks = std::make_unique<CTickScope>();
    _health->OnDeath().Subscribe(*_ticks, [this] { OnDowned(); });
    s.EventBus.Subscribe<CGameTimeTickSignal>(*_ticks, [this](const CGameTimeTickSignal& signal) { Tick(signal); });
}

void CKeyDrone::Tick(const CGameTimeTickSignal& signal)
{
    if (_cleared)
    {
        return;
    }
    const float delta = signal.DeltaTime;
    if (_health->IsDead())
    {
        TickDespawn(delta);
        return;
    }
    _marker->Tick(delta);
    _model->OnTick(delta);
    _state->Tick(delta);
    _movement->Tick(delta);
}

void CKeyDrone::TickDespawn(float deltaTime)
{
    _despawnTimer += deltaTime;
    const float lying = _model->DespawnAfterDeathSeconds();
    if (_despawnTimer < lying)
    {
        return;
    }
    const float fading = _despawnTimer - lying;
    const float fadeTime = _model->FadeAfterDeathSeconds();
    // With 6 seconds of lying and 2 of fading, alpha is 0.5 at 7 seconds and Clear runs at 8.
    // Testing before the division means a fade time of zero never divides.
    if (fading >= fadeTime)
    {
        Clear();
        return;
    }
    _model->Dissolve(1.0f - fading / fadeTime);
}

void CKeyDrone::OnDowned()
{
    _marker->Stop();
    _services.EventBus.Send(CChestRoomKeyDroneDownedSignal{});
}

void CKeyDrone::Clear()
{
    if (_cleared)
    {
        return;
    }
    // Set before the teardown, so that a call coming back in during it returns at once.
    _cleared = true;
    _ticks.reset();
    if (_showAgent)
    {
        _showAgent->ReturnToPool();
        _showAgent = nullptr;
    }
    _health->Clear();
    _alerter->Clear();
    // The exchange empties _model first, so Model() is already null when the model goes back to
    // the pool.
    if (CKeyDroneModel* model = std::exchange(_model, nullptr).Get())
    {
        model->ReturnToPool();
    }
}

} // namespace Morvik
