#pragma once

#include "platform/core/OrderedMap.h"
#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/tasks/Cancellation.h"
#include "platform/core/tasks/Task.h"
#include "platform/math/Math.h"
#include "game/bullets/ShootImpactInfo.h"
#include "game/hits/Effect.h"
#include "game/hits/IImpactable.h"

#include <memory>
#include <vector>

namespace OrvaneEngine
{
class IEventBus;
class ICtsProvider;
} // namespace OrvaneEngine

namespace Platform
{
class CTransform;
}

namespace ServerData
{
class IBonusValue;
enum class EBonusValueId : int;
} // namespace ServerData

namespace Morvik
{

class CBulletTimeController;
class CRaycastShoot;
class CSortedRaycastHits;
class ICharacterBodyPart;
class IBulletModifier;

using CEffectFactoryMap = Platform::COrderedMap<EEffectType, std::shared_ptr<IEffectFactory>>;

/// What the bullet factory hands to a new bullet.
struct SBulletContext
{
    float Damage = 0;
    float Force = 0;
    std::shared_ptr<IBulletModifier> Modifier;
    std::vector<std::shared_ptr<ServerData::IBonusValue>> ActiveBonuses;
    CEffectFactoryMap EffectFactories;
};

/// The player's bullet: one per mission, reused by every shot. It first offers the whole shot to the kill camera;
/// otherwise it flies the scope's line of sight one physics step at a time, collects the impacts its ammunition lets
/// it make, and applies them all when the flight ends.
class CBaseBullet final : public Platform::CLifetimeOwner, public IDamageSource
{
public:
    CBaseBullet(SBulletContext context, float velocity, OrvaneEngine::IEventBus& eventBus, OrvaneEngine::ICtsProvider& ctsProvider,
                CRaycastShoot& raycastShoot, Platform::CTransform& shootPosition, CBulletTimeController& bulletTimeController);
    ~CBaseBullet() override;

    float Damage() const { return _context.Damage; }
    float Force() const { return _context.Force; }
    float Velocity() const { return _velocity; }
    IBulletModifier& BulletModifier() const { return *_context.Modifier; }
    const std::vector<std::shared_ptr<IEffectFactory>>& EffectFactories() const { return _effectFactories; }
    Platform::CTransform& ShootPosition() const { return _shootPosition; }

    /// Offers the whole line of sight to the kill camera; true when it took the shot.
    bool TryStartBulletTime();
    /// Flies the shot; ends once the flight has stopped and its end step ran.
    Platform::CTask<> ProcessBulletTrajectory();
    /// Cancels the running flight, which then ends as a cancelled flight does.
    void CancelBulletTrajectory();

    std::vector<SShootImpactInfo> CalculateDamage(const CSortedRaycastHits& sortedHits, Platform::vec3 shootDirection);
    void ApplyDamage(const std::vector<SShootImpactInfo>& impacts);
    /// The impacts of the kill camera's flight, rebuilt from every hit without stopping.
    std::vector<SShootImpactInfo> CalculateShootImpactInBulletTime(const std::vector<SShootImpactInfo>& previousImpacts,
                                                                   const CSortedRaycastHits& sortedHits,
                                                                   const SShootImpactInfo& targetImpact, Platform::vec3 shootDirection,
                                                                   Platform::vec3 pointShoot, IBulletModifier& modifier);
    const CSortedRaycastHits& BulletTimeRaycast(Platform::vec3 from, Platform::vec3 to);
    bool IsDeadlyDamage(const ICharacterBodyPart& bodyPart, const SShootImpactInfo& impact) const;
    /// Fresh effect instances, one per factory, for one hit.
    std::vector<std::shared_ptr<IEffect>> CreateActiveEffects() const;
    bool HasBonus(ServerData::EBonusValueId bonusValueId) const;
    /// True, and the flag set, for the first fire-ammo surface flame of a shot.
    bool TryMarkBurnVfxSpawned();

private:
    Platform::CTask<> FlyTrajectory(Platform::CCancellationToken token);

    SBulletContext _context;
    std::vector<std::shared_ptr<IEffectFactory>> _effectFactories;
    float _velocity;
    OrvaneEngine::IEventBus& _eventBus;
    OrvaneEngine::ICtsProvider& _ctsProvider;
    CRaycastShoot& _raycastShoot;
    Platform::CTransform& _shootPosition;
    CBulletTimeController& _bulletTimeController;
    std::unique_ptr<Platform::CCancellationSource> _shotCts;
    bool _burnVfxSpawned = false;
};

} // namespace Morvik
