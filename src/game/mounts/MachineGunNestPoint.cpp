/*
 * Stands between agents and a nest: it decides whether the gun may be taken, passes reservations
 * on and forwards aiming and stats calls. Cancelling a reservation starts a cooldown that
 * CanBeMounted checks. With no nest, the transform and stats getters throw, RotateTowards does
 * nothing, and CanBeMounted and IsLookingAt return false.
 */
#include "game/mounts/MachineGunNestPoint.h"

#include "platform/content/Template.h"
#include "game/mission/GameTime.h"
#include "game/mission/GameplayConfig.h"
#include "game/mounts/MachineGunNest.h"

#include <stdexcept>

namespace Morvik
{

REGISTER_COMPONENT(CMachineGunNestPoint);

void CMachineGunNestPoint::Inject(CGameTime& gameTime, const CGameplayConfig& gameplayConfig)
{
    _gameTime = &gameTime;
    _gameplayConfig = &gameplayConfig;
}

bool CMachineGunNestPoint::CanBeMounted(Platform::vec3 /*sourcePosition*/) const
{
    // The start time itself already passes: a reservation cancelled at 20 with a 5 s cooldown
    // blocks mounting until 25. Without a game clock the cooldown is ignored.
    return _machineGunNest && !_machineGunNest->IsDestroyed() && (!_gameTime || _gameTime->GameTime() >= _mountStartTime) && !IsReserved();
}

void CMachineGunNestPoint::Disable()
{
    if (_machineGunNest)
    {
        // The nest's object is switched off in place of the point's own, which is used only when
        // there is no nest.
        _machineGunNest->Object().SetActive(false);
    }
    else
    {
        Object().SetActive(false);
    }
}

void CMachineGunNestPoint::OnReservation(CAgent& agent)
{
    if (_machineGunNest)
    {
        // The nest's record follows the reservation, so Destroy acts on whoever holds it.
        _machineGunNest->SetCurrentMounter(&agent);
    }
}

void CMachineGunNestPoint::OnReservationCanceled()
{
    if (_machineGunNest)
    {
        _machineGunNest->SetCurrentMounter(nullptr);
    }
    if (_gameTime && _gameplayConfig)
    {
        // Measured in game time, the same clock that CanBeMounted compares against.
        _mountStartTime = _gameTime->GameTime() + _gameplayConfig->MountableCooldownInSec();
    }
}

CMachineGunNest& CMachineGunNestPoint::RequireNest() const
{
    if (!_machineGunNest)
    {
        // The getters return references or plain numbers and cannot signal a missing nest, so this
        // throws and names the object to look for.
        throw std::logic_error("the machine-gun nest point '" + Object().Name() + "' has no nest");
    }
    return *_machineGunNest;
}

Platform::CTransform& CMachineGunNestPoint::RotationPoint() const
{
    return RequireNest().RotationPoint();
}

Platform::CTransform& CMachineGunNestPoint::ShootingPoint() const
{
    return RequireNest().ShootingPoint();
}

float CMachineGunNestPoint::Accuracy() const
{
    return RequireNest().Accuracy();
}

float CMachineGunNestPoint::Damage() const
{
    return RequireNest().Damage();
}

float CMachineGunNestPoint::ShootForce() const
{
    return RequireNest().ShootForce();
}

void CMachineGunNestPoint::RotateTowards(Platform::vec3 targetPosition, float deltaTime)
{
    if (_machineGunNest)
    {
        _machineGunNest->RotateTowards(targetPosition, deltaTime);
    }
}

bool CMachineGunNestPoint::IsLookingAt(Platform::vec3 targetPosition) const
{
    return _machineGunNest && _machineGunNest->IsLookingAt(targetPosition);
}

} // namespace Morvik
