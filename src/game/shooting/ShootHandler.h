#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/tasks/Cancellation.h"
#include "platform/core/tasks/Task.h"
#include "game/gun/IPrecheckShootStrategy.h"

#include <memory>

namespace OrvaneEngine
{
class IEventBus;
class ICtsProvider;
} // namespace OrvaneEngine

namespace Morvik
{

class CBaseBullet;
class CGunAnimator;
class CShootAlertHandler;
class IImpactable;
struct CReloadSignal;
struct CTouchInputEndSignal;

/// Turns the end of a touch into a shot: gates it, starts the bullet, alerts the enemies it passed, then runs the
/// cooldown and the magazine. One per mission weapon; all its shots reuse the same bullet and buffers.
class CShootHandler final : public Platform::CLifetimeOwner
{
public:
    struct SSettings
    {
        /// Seconds between shots.
        float ShootCooldown = 0.5f;
        int Magazine = 5;
        /// A development switch: the magazine never empties.
        bool LikeABoss = false;
    };

    CShootHandler(CShootAlertHandler& shootAlertHandler, OrvaneEngine::IEventBus& eventBus, OrvaneEngine::ICtsProvider& ctsProvider,
                  IPrecheckShootStrategy& precheckShootStrategy, CGunAnimator& gunAnimator, CBaseBullet& bullet, SSettings settings);
    ~CShootHandler();

    /// Removes both bus handlers; the gun calls it when it goes.
    void Dispose();

    int CurrentAmmo() const { return _currentAmmo; }
    int MaxAmmo() const { return _maxAmmo; }
    bool CanShoot() const { return _canShoot; }

private:
    void OnTouchEnd(const CTouchInputEndSignal& signal);
    void OnReload(const CReloadSignal& signal);
    Platform::CTask<> Shoot();
    bool PassesGates(const CTouchInputEndSignal& signal) const;
    void StartCooldown();
    Platform::CTask<> Cooldown();
    void DecreaseAmmo();
    void SendAmmo();

    CShootAlertHandler& _shootAlertHandler;
    OrvaneEngine::IEventBus& _eventBus;
    OrvaneEngine::ICtsProvider& _ctsProvider;
    IPrecheckShootStrategy& _precheckShootStrategy;
    CGunAnimator& _gunAnimator;
    CBaseBullet& _bullet;
    SSettings _settings;
    SImpactableBuffer _impactables;
    int _maxAmmo;
    int _currentAmmo;
    std::unique_ptr<Platform::CCancellationSource> _cooldownCts;
    bool _isSilenced = false;
    bool _canShoot = true;
    bool _disposed = false;
};

} // namespace Morvik
