#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/lifetime/Ref.h"

namespace OrvaneEngine
{
class IEventBus;
}

namespace Platform
{
class CObject;
}

namespace Morvik
{

class CAgentBulletFactory;
class CAgentSkillHandler;
class CAgentTargetHandler;
class CAgentState;
class IMissionTargetHealth;
class CVfxCollection;
class IShowAgent;
class IShowAgentShooting;
enum class EVfxId : int;

/// One description of how an agent shoots.
struct SAgentShootInfo
{
    /// Chance, 0 to 1, that a shooting hits; the first decision against the player always does.
    float Accuracy = 0;
    float Damage = 0;
    /// Ragdoll force of the bullet.
    float ShootForce = 0;
    /// Bullets per burst.
    int ShotCount = 1;
    /// Game seconds between the bullets of a burst.
    float ShotDelay = 0;
    /// Where bullets start and the muzzle effect shows.
    Platform::CRef<Platform::CObject> ShootPoint;
    EVfxId ShootVfx{};
    /// A muzzle effect for every bullet, else one per burst.
    bool ShowVfxOnEachShot = false;
    /// Every bullet of a burst rolls its own hit and may deal damage, else only the first.
    bool ProcessEachShot = false;
};

/// Decides at the start of each shooting whether it hits, fires bullets on the animation's shot events or on a
/// mount's command, and spaces a burst's later bullets on game time.
class CAgentShootHandler final : public Platform::CLifetimeOwner
{
public:
    /// A drone shoots without a skill handler (null).
    CAgentShootHandler(CAgentTargetHandler& targetHandler, CAgentBulletFactory& bulletFactory, CAgentSkillHandler* skillHandler,
                       CVfxCollection& vfxCollection, const IMissionTargetHealth& health, CAgentState& state, IShowAgent* marker,
                       OrvaneEngine::IEventBus& eventBus);

    void Setup(const SAgentShootInfo& shootInfo);
    void StartOfShoot();
    void Shoot();
    void Tick(float deltaTime);
    void OverrideShootInfo(const SAgentShootInfo& shootInfo) { _currentInfo = shootInfo; }
    void ClearShootInfo() { _currentInfo = _defaultInfo; }
    /// Stops shooting for good: the agent no longer owns the model its shoot point is on.
    void Clear();

    const SAgentShootInfo& CurrentShootInfo() const { return _currentInfo; }
    const SAgentShootInfo& DefaultShootInfo() const { return _defaultInfo; }
    bool HitTarget() const { return _hitTarget; }
    int ShotCount() const { return _shotCount; }

private:
    void OnStateChanged();
    void DecideHit(bool againstPlayerAlwaysHits);
    void ShootBullet();
    void SetupNextBullet();
    void ShowMuzzle();

    CAgentTargetHandler& _targetHandler;
    CAgentBulletFactory& _bulletFactory;
    CAgentSkillHandler* _skillHandler;
    CVfxCollection& _vfxCollection;
    const IMissionTargetHealth& _health;
    CAgentState& _state;
    Platform::CRef<IShowAgentShooting> _shootingMarker;
    OrvaneEngine::IEventBus& _eventBus;
    bool _damageArmed = false;
    int _shotCount = 0;
    float _shotDelay = 0;
    SAgentShootInfo _currentInfo;
    SAgentShootInfo _defaultInfo;
    bool _hitTarget = false;
    bool _cleared = false;
};

} // namespace Morvik
