#pragma once

#include "platform/core/UniqueId.h"
#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/math/Math.h"
#include "game/hits/IImpactable.h"

#include <functional>
#include <unordered_set>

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

class CVisualTrail;
class IDamageableTransform;
struct CGameModeDeactivatedSignal;
struct CTimeTickSignal;

/// A visible tracer an agent fires: flies at 250 units a second on real time, leaves impacts on what it passes,
/// damages each thing it touches once (never its shooter), and deals its hit to the player when it arrives.
class CAgentBullet final : public Platform::CLifetimeOwner, public IDamageSource
{
public:
    static constexpr float BulletSpeed = 250.0f;
    static constexpr float MissDistance = 500.0f;

    CAgentBullet(OrvaneEngine::IEventBus& eventBus, CVisualTrail& trail, Platform::vec3 startPoint, Platform::vec3 endPoint, float damage,
                 float ragdollForce, Platform::SUniqueId shooterId, bool dealsDamage);

    void Initialize();
    /// Chase a transform; the flight is as long as its distance now.
    void Follow(Platform::CRef<Platform::CObject> target, Platform::vec3 startPoint);
    /// What to do on arrival at the player.
    void SetPlayerHit(std::function<void()> playerHit) { _playerHit = std::move(playerHit); }
    void Step(float deltaTime);

    bool IsFinished() const { return _finished; }
    float DistanceTravelled() const { return _distanceTravelled; }
    float MaxDistance() const { return _maxDistance; }
    float Damage() const { return _damage; }
    float RagdollForce() const { return _ragdollForce; }

private:
    void OnTimeTick(const CTimeTickSignal& signal);
    void OnGameModeDeactivated(const CGameModeDeactivatedSignal& signal);
    void CheckSegment(Platform::vec3 from, Platform::vec3 to);
    void Finish();

    OrvaneEngine::IEventBus& _eventBus;
    Platform::CRef<CVisualTrail> _trail;
    std::unordered_set<Platform::SUniqueId> _damagedIds;
    float _damage;
    float _ragdollForce;
    bool _dealsDamage;
    Platform::CRef<Platform::CObject> _follow;
    float _maxDistance = MissDistance;
    float _returnTime = 0;
    float _distanceTravelled = 0;
    bool _reachedTarget = false;
    bool _finished = false;
    std::function<void()> _playerHit;
};

} // namespace Morvik
