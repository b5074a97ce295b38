/*
 * Carries out a blast: it gathers the damageables in the sphere, alerts living mission targets,
 * sends the camera shake and then hits each damageable in turn. Gathering comes first and yields
 * weak references, so targets may be destroyed while the hits are being dealt. The collider buffer
 * is shared by all blasts of this handler but is used only during the gathering, so a blast
 * started from within a Hit can fill it again.
 */
#include "game/hits/ExplosionHandler.h"

#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"
#include "engine/events/EventBus.h"
#include "game/hits/Effect.h"
#include "game/hits/IImpactable.h"
#include "game/messages/gameplay/GameplayRequests.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/mission/GameplayConfig.h"
#include "game/mission/targets/MissionTarget.h"
#include "game/mission/targets/MissionTargetCollection.h"
#include "game/world/Layer.h"

#include <algorithm>
#include <unordered_set>

namespace Morvik
{

CExplosionHandler::CExplosionHandler(OrvaneEngine::IEventBus& eventBus, CMissionTargetCollection& missionTargetCollection,
                                     CVfxCollection& vfxCollection, const CGameplayConfig& gameplayConfig)
    : _eventBus(eventBus), _missionTargetCollection(missionTargetCollection), _vfxCollection(vfxCollection), _gameplayConfig(gameplayConfig)
{
    _colliders.reserve(ColliderBufferSize);
}

void CExplosionHandler::Explosion(EDamageSourceType damageSourceType, Platform::vec3 explosionPosition, float explosionRadius,
                                  float explosionForce, float damage, const IDamageSource* damageSource, float radiusAlert,
                                  const CCameraShakeSignal& cameraShakeSignal,
                                  const std::vector<std::shared_ptr<IEffectFactory>>* effectFactories,
                                  std::optional<Platform::SUniqueId> ignoreId)
{
    // The list is this blast's own: a barrel it sets off may explode inside a Hit below and run a blast of its own.
    const std::vector<Platform::CRef<IDamageableTransform>> damageables =
        GetDamageableExplosion(explosionPosition, explosionRadius, ignoreId);
    for (IAlertable* target : _missionTargetCollection.GetTargetsAliveInRange(explosionPosition, radiusAlert))
    {
        target->Alerter().TryAlert();
    }
    _eventBus.Send(cameraShakeSignal);
    // Other source types, such as explosive ammunition, deal the same damage and push but do not
    // raise this request.
    if (damageSourceType == EDamageSourceType::Explosion)
    {
        _eventBus.ProcessTask(CExplosiveDetonatedRequest(damageSourceType));
    }
    for (const auto& reference : damageables)
    {
        IDamageableTransform* damageable = reference.Get();
        if (!damageable)
        {
            // Destroyed by an earlier hit of this blast.
            continue;
        }
        const Platform::vec3 position = damageable->Transform().Position();
        const float distance = glm::distance(explosionPosition, position);
        // A target at the very centre gets a zero direction, which avoids a division by zero.
        const Platform::vec3 direction = distance > 1e-5f ? (position - explosionPosition) / distance : Platform::vec3(0);
        // Only the push falls off with distance; everything in reach takes the full damage.
        const float factor =
            std::max(explosionRadius > 0 ? 1.0f - distance / explosionRadius : 0.0f, _gameplayConfig.MinDistanceFactorExplosionForce());
        // The hit point is the target's own position, not a contact point on its collider. Effects
        // are created inside the loop so that each target receives its own instances.
        CHitInfo hitInfo(damage, factor * explosionForce, damageSource, damageSourceType, position, direction, explosionPosition, 0.0f,
                         CreateEffectsFromFactories(effectFactories));
        damageable->Hit(hitInfo);
    }
}

std::vector<Platform::CRef<IDamageableTransform>> CExplosionHandler::GetDamageableExplosion(Platform::vec3 position, float radius,
                                                                                            std::optional<Platform::SUniqueId> ignoreId)
{
    std::vector<Platform::CRef<IDamageableTransform>> found;
    Platform::CPhysicsWorld::Current().OverlapSphere(position, radius, _colliders, CLayerMask::Explosible());
    // The cap counts colliders, not targets, and applies before duplicates are removed: of 130
    // colliders the last 11 are dropped.
    if (_colliders.size() > ColliderBufferSize)
    {
        _colliders.resize(ColliderBufferSize);
    }
    std::unordered_set<Platform::SUniqueId> seen;
    for (const auto& collider : _colliders)
    {
        if (!collider)
        {
            continue;
        }
        auto* damageable = collider->Object().GetComponent<IDamageableTransform>();
        if (!damageable)
        {
            continue;
        }
        const Platform::SUniqueId id = damageable->HitId();
        // Colliders that share a hit id count as one target, and the first one met takes the hit.
        // Three body parts with one id therefore give one entry, not three times the damage.
        if ((ignoreId && id == *ignoreId) || !seen.insert(id).second)
        {
            continue;
        }
        found.emplace_back(damageable);
    }
    // Drops the references but keeps the vector's capacity for the next blast.
    _colliders.clear();
    return found;
}

std::vector<std::shared_ptr<IEffect>>
CExplosionHandler::CreateEffectsFromFactories(const std::vector<std::shared_ptr<IEffectFactory>>* factories)
{
    std::vector<std::shared_ptr<IEffect>> effects;
    // A null list means a blast without effects; the entries of a given list must not be null.
    if (!factories)
    {
        return effects;
    }
    for (const auto& factory : *factories)
    {
        effects.push_back(factory->Create());
    }
    return effects;
}

} // namespace Morvik
