/*
 * Turns counted hits into changes of the vehicle's state, and those changes into a blast, a wreck
 * and events. Destroy only lowers the hit points and asks the state to crash or be destroyed, at
 * once or through the timed explosions. The model is blown up in OnStateChanged, so a destruction
 * that starts elsewhere, such as a helicopter's fall clip running out, ends the same way. Setup
 * must come first, since the other steps use the state it stores and the subscription it makes.
 */
#include "game/vehicles/transport/TransportDamageHandler.h"

#include "game/bullettime/BulletTimeController.h"
#include "game/hits/TimedExplosionHandler.h"
#include "game/vehicles/VehicleModel.h"
#include "game/vehicles/VehicleState.h"

namespace Morvik
{

CTransportDamageHandler::CTransportDamageHandler() = default;

CTransportDamageHandler::~CTransportDamageHandler() = default;

void CTransportDamageHandler::Setup(const CBulletTimeController* bulletTimeController, CVehicleState& state,
                                    CScriptedVehicleModel& vehicleModel, CTimedExplosionHandler& timedExplosionHandler, int vehicleHealth,
                                    bool instantDestruction, bool dissolve)
{
    _id = Platform::SUniqueId::New();
    _bulletTimeController = bulletTimeController;
    _state = &state;
    _vehicleModel = &vehicleModel;
    _timedExplosionHandler = &timedExplosionHandler;
    _maxHealth = vehicleHealth;
    _health = vehicleHealth;
    _instantDestruction = instantDestruction;
    _dissolve = dissolve;
    _destroyed = false;
    // A new pointer on each setup lets go of the previous one, so a destruction still queued under
    // that one finds nothing to lock.
    _queuedTarget = std::make_shared<CVehicleState*>(&state);
    state.OnStateChanged().Subscribe(this, &CTransportDamageHandler::OnStateChanged);
}

float CTransportDamageHandler::HealthPercent() const
{
    // The guard keeps a vehicle without hit points from dividing by zero; the casts keep the
    // fraction, so 1 of 4 gives 0.25.
    return _maxHealth < 1 ? 0.0f : static_cast<float>(_health) / static_cast<float>(_maxHealth);
}

bool CTransportDamageHandler::IsBulletTimeActive() const
{
    return _bulletTimeController && _bulletTimeController->IsBulletTimeActive();
}

void CTransportDamageHandler::Destroy(bool isExplosiveAmmo, bool forceKill)
{
    if (_destroyed)
    {
        return;
    }
    // With 3 hit points, two plain hits leave 2 and then 1 and raise only OnHit; the third reaches
    // 0 and falls through. A forced hit takes the full 3, which is enough at any remaining health.
    _health -= forceKill ? _maxHealth : 1;
    if (_health >= 1)
    {
        _onHit.Invoke();
        return;
    }
    if (!_instantDestruction)
    {
        _state->Crash();
        return;
    }
    // Explosive ammunition or bullet time alone is enough to skip the queue. Kill passes false for
    // the ammunition, so outside bullet time it is queued too.
    if (!isExplosiveAmmo && !IsBulletTimeActive())
    {
        _timedExplosionHandler->AddTimedExplosive(
            [target = std::weak_ptr<CVehicleState*>(_queuedTarget)]
            {
                if (auto state = target.lock())
                {
                    (*state)->Destroy();
                }
            });
        return;
    }
    _state->Destroy();
}

void CTransportDamageHandler::OnStateChanged()
{
    switch (_state->State())
    {
    case ETransportState::Destroyed:
        _destroyed = true;
        // A helicopter that broke up on the ground was already handled under CrashingDestroyed, so
        // OnDeath must not be raised again here.
        if (_exploded)
        {
            // The crash already blew it up; the wreck now lies still and blocks the way.
            if (CGridModifier* grid = _vehicleModel->GridModifier())
            {
                grid->CutOut();
            }
            return;
        }
        _exploded = true;
        _vehicleModel->Destroy();
        _onDeath.Invoke();
        break;
    case ETransportState::CrashingDestroyed:
        _destroyed = true;
        _exploded = true;
        _vehicleModel->Destroy();
        _onDeath.Invoke();
        break;
    default:
        break;
    }
}

void CTransportDamageHandler::Tick(float deltaTime)
{
    if (!_dissolve || !_destroyed)
    {
        return;
    }
    _destroyedTimer += deltaTime;
    const ETransportState state = _state->State();
    // The time counts from _destroyed, so seconds spent in CrashingDestroyed are included. The
    // state checks keep Dissolve from being asked for again on later ticks.
    if (_destroyedTimer > DissolveDelay && state != ETransportState::Dissolving && state != ETransportState::End)
    {
        _state->Dissolve();
    }
}

} // namespace Morvik
