#pragma once

#include "platform/core/UniqueId.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/math/Math.h"
#include "game/hits/HitInfo.h"

#include <memory>
#include <optional>
#include <vector>

namespace OrvaneEngine
{
class IEventBus;
}

namespace Platform
{
class CCollider;
class CTransform;
} // namespace Platform

namespace Morvik
{

class CGameplayConfig;
class CMissionTargetCollection;
class CVfxCollection;
class IDamageableTransform;
class IEffectFactory;
struct CCameraShakeSignal;
enum class EVfxId : int;

/// Blasts of a mission: every damageable in reach takes the full damage and a push that falls off with distance;
/// enemies around are alerted, the camera shakes and the blast visual plays. A blast runs to its end before it returns,
/// and the next link of a chain (a barrel caught in it) waits on game time, so blasts never overlap.
class CExplosionHandler final
{
public:
    CExplosionHandler(OrvaneEngine::IEventBus& eventBus, CMissionTargetCollection& missionTargetCollection, CVfxCollection& vfxCollection,
                      const CGameplayConfig& gameplayConfig);

    static constexpr std::size_t ColliderBufferSize = 119;

    void Explosion(EDamageSourceType damageSourceType, Platform::vec3 explosionPosition, float explosionRadius, float explosionForce,
                   float damage, const IDamageSource* damageSource, float radiusAlert, const CCameraShakeSignal& cameraShakeSignal,
                   const std::vector<std::shared_ptr<IEffectFactory>>* effectFactories, std::optional<Platform::SUniqueId> ignoreId);
    /// The damageables in reach, each character once; empty when the sphere touches nothing.
    std::vector<Platform::CRef<IDamageableTransform>> GetDamageableExplosion(Platform::vec3 position, float radius,
                                                                             std::optional<Platform::SUniqueId> ignoreId);
    void PlayExplosionVfx(Platform::vec3 explosionPosition, EVfxId vfx);
    void PlayExplosionVfx(Platform::CTransform& transform, EVfxId vfx);
    static std::vector<std::shared_ptr<IEffect>> CreateEffectsFromFactories(const std::vector<std::shared_ptr<IEffectFactory>>* factories);

private:
    OrvaneEngine::IEventBus& _eventBus;
    CMissionTargetCollection& _missionTargetCollection;
    CVfxCollection& _vfxCollection;
    const CGameplayConfig& _gameplayConfig;
    std::vector<Platform::CRef<Platform::CCollider>> _colliders;
};

} // namespace Morvik
