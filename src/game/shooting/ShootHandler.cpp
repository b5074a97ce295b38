/*
 * Takes a weapon from the release of a touch to its readiness for the next shot. A release that
 * passes the gates lets the precheck strategy fill the impactable buffer, and a buffer with
 * entries starts the shot coroutine. That announces the shot, runs the bullet, then starts the
 * cooldown and takes a round. An emptied magazine is refilled through the reload signal, which
 * this class both sends and handles.
 */
#include "game/shooting/ShootHandler.h"

#include "engine/cancellation/CtsProvider.h"
#include "engine/events/EventBus.h"
#include "data/values/IBonusValue.h"
#include "game/bullets/BaseBullet.h"
#include "game/gun/EGunAnimatorState.h"
#include "game/gun/GunAnimator.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/messages/gameplay/InputSignals.h"
#include "game/shooting/Raycaster.h"
#include "game/shooting/ShootAlertHandler.h"

namespace Morvik
{

CShootHandler::CShootHandler(CShootAlertHandler& shootAlertHandler, OrvaneEngine::IEventBus& eventBus,
                             OrvaneEngine::ICtsProvider& ctsProvider, IPrecheckShootStrategy& precheckShootStrategy,
                             CGunAnimator& gunAnimator, CBaseBullet& bullet, SSettings settings)
    : _shootAlertHandler(shootAlertHandler),
      _eventBus(eventBus),
      _ctsProvider(ctsProvider),
      _precheckShootStrategy(precheckShootStrategy),
      _gunAnimator(gunAnimator),
      _bullet(bullet),
      _settings(settings),
      _impactables(CRaycaster::MaxImpactables),
      _maxAmmo(settings.Magazine),
      _currentAmmo(settings.Magazine),
      _isSilenced(bullet.HasBonus(ServerData::EBonusValueId::Silencer))
{
    _eventBus.Subscribe(this, &CShootHandler::OnTouchEnd);
    _eventBus.Subscribe(this, &CShootHandler::OnReload);
    SendAmmo();
}

CShootHandler::~CShootHandler()
{
    Dispose();
}

void CShootHandler::Dispose()
{
    // The destructor calls this again after an explicit call, so the second run must do nothing.
    if (_disposed)
    {
        return;
    }
    _disposed = true;
    _eventBus.Unsubscribe(this, &CShootHandler::OnTouchEnd);
    _eventBus.Unsubscribe(this, &CShootHandler::OnReload);
    if (_cooldownCts)
    {
        // A pending cooldown is cancelled so that it does not go on to set _canShoot after
        // disposal.
        _cooldownCts->Cancel();
    }
}

bool CShootHandler::PassesGates(const CTouchInputEndSignal& signal) const
{
    if (signal.IsShootSuppressed || !_canShoot || _gunAnimator.IsReloading())
    {
        return false;
    }
    const EGunAnimatorState state = _gunAnimator.ActiveState();
    return state == EGunAnimatorState::Shoot || state == EGunAnimatorState::QuickReload || state == EGunAnimatorState::Aim;
}

void CShootHandler::OnTouchEnd(const CTouchInputEndSignal& signal)
{
    if (!PassesGates(signal))
    {
        return;
    }
    _precheckShootStrategy.ExecuteNonAlloc(_impactables);
    // Without a target the touch costs neither a round nor a cooldown.
    if (_impactables.Empty())
    {
        return;
    }
    Shoot().Forget();
}

Platform::CTask<> CShootHandler::Shoot()
{
    if (!_isSilenced)
    {
        // Hands over a pointer to the buffer, not a copy. A silenced bullet skips this, so its
        // shot sets no list to alert from.
        _shootAlertHandler.Set(&_impactables);
    }
    _eventBus.Send(CShootSignal(false));
    // If bullet time starts, the flight is not awaited and no alert is raised here; cooldown and
    // ammo follow at once. Otherwise the alert waits for the flight to end.
    if (!_bullet.TryStartBulletTime())
    {
        co_await _bullet.ProcessBulletTrajectory();
        _shootAlertHandler.TryAlert();
    }
    StartCooldown();
    DecreaseAmmo();
}

void CShootHandler::StartCooldown()
{
    if (_cooldownCts)
    {
        // An older cooldown left running would set _canShoot early and cut the new wait short.
        _cooldownCts->Cancel();
    }
    _cooldownCts = _ctsProvider.GetNewLinkedCts();
    _canShoot = false;
    Cooldown().CancelledBy(_cooldownCts->Token()).Forget();
}

Platform::CTask<> CShootHandler::Cooldown()
{
    co_await Platform::Delay(_settings.ShootCooldown);
    _canShoot = true;
}

void CShootHandler::DecreaseAmmo()
{
    if (_settings.LikeABoss)
    {
        return;
    }
    --_currentAmmo;
    SendAmmo();
    // With a magazine of 5, the fifth shot sends a count of 0 and then the reload signal.
    if (_currentAmmo < 1)
    {
        _eventBus.Send(CReloadSignal());
    }
}

void CShootHandler::OnReload(const CReloadSignal& /*signal*/)
{
    // Refills to the full magazine whatever is left, and for a reload signal from any sender.
    _currentAmmo = _maxAmmo;
    SendAmmo();
}

void CShootHandler::SendAmmo()
{
    _eventBus.Send(CUpdateAmmoSignal(_currentAmmo, _maxAmmo));
}

} // namespace Morvik
