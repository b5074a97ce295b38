#pragma once

#include "platform/core/UniqueId.h"
#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "engine/events/Event.h"
#include "game/mission/targets/MissionTarget.h"

#include <memory>

namespace Morvik
{

class CBulletTimeController;
class CScriptedVehicleModel;
class CTimedExplosionHandler;
class CVehicleState;

/// Counts the hits a scripted vehicle takes: each hit that counts is one hit point, whatever its damage. When they
/// run out the vehicle is destroyed (at once, or after the chain delay when the blast did not come from explosive
/// ammunition or during the kill camera), or crashes first for the kinds that crash. Destruction blows up the model,
/// swaps in the wreck and tells the listeners; a wreck that can fade goes 10 seconds later.
class CTransportDamageHandler final : public Platform::CLifetimeOwner, public IMissionTargetHealth
{
public:
    static constexpr float DissolveDelay = 10.0f;

    CTransportDamageHandler();
    ~CTransportDamageHandler();

    void Setup(const CBulletTimeController* bulletTimeController, CVehicleState& state, CScriptedVehicleModel& vehicleModel,
               CTimedExplosionHandler& timedExplosionHandler, int vehicleHealth, bool instantDestruction, bool dissolve);

    Platform::SUniqueId Id() const override { return _id; }
    OrvaneEngine::CEvent<>& OnHit() { return _onHit; }
    OrvaneEngine::CEvent<>& OnDeath() override { return _onDeath; }
    bool IsDead() const override { return _destroyed; }
    /// The next counting hit destroys it.
    bool IsAboutToDie() const { return !_destroyed && _health < 2; }
    float HealthPercent() const;
    int Health() const { return _health; }

    /// One counting hit; a forced one takes every hit point.
    void Destroy(bool isExplosiveAmmo, bool forceKill);
    void Kill() override { Destroy(false, true); }
    void Tick(float deltaTime);

private:
    void OnStateChanged();
    bool IsBulletTimeActive() const;

    Platform::SUniqueId _id;
    OrvaneEngine::CEvent<> _onHit{"CTransportDamageHandler-OnHit"};
    OrvaneEngine::CEvent<> _onDeath{"CTransportDamageHandler-OnDeath"};
    Platform::CRef<CScriptedVehicleModel> _vehicleModel;
    CVehicleState* _state = nullptr;
    Platform::CServiceRef<CTimedExplosionHandler> _timedExplosionHandler;
    Platform::CRef<const CBulletTimeController> _bulletTimeController;
    /// A queued destruction holds it weakly: a vehicle cleared before its chain delay is over is left alone.
    std::shared_ptr<CVehicleState*> _queuedTarget;
    bool _instantDestruction = false;
    bool _dissolve = false;
    int _maxHealth = 0;
    int _health = 0;
    bool _destroyed = false;
    bool _exploded = false;
    float _destroyedTimer = 0.0f;
};

} // namespace Morvik
