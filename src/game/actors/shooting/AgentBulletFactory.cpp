/*
 * Creates bullets, wires them up and owns them until they are finished. Both CreateBullet
 * overloads first drop finished bullets, then construct and initialize a new one; the overload
 * with a target part also makes it follow that part and, for a damaging shot at the player,
 * attaches the hit to deliver on arrival. Finished bullets therefore stay in memory until the next
 * shot from this factory.
 */
#include "game/actors/shooting/AgentBulletFactory.h"

#include "platform/scene/Object.h"
#include "engine/events/EventBus.h"
#include "game/actors/shooting/AgentBullet.h"
#include "game/hits/EImpactId.h"
#include "game/hits/HitInfo.h"
#include "game/hits/IImpactable.h"
#include "game/messages/gameplay/GameplaySignals.h"

#include <algorithm>

namespace Morvik
{

CAgentBulletFactory::CAgentBulletFactory(OrvaneEngine::IEventBus& eventBus) : _eventBus(eventBus) {}

CAgentBulletFactory::~CAgentBulletFactory() = default;

void CAgentBulletFactory::DropFinished()
{
    // Bullets finish inside their own tick; they are freed here, outside any delivery of it.
    std::erase_if(_bullets, [](const std::unique_ptr<CAgentBullet>& bullet) { return bullet->IsFinished(); });
}

CAgentBullet& CAgentBulletFactory::CreateBullet(CVisualTrail& trail, Platform::vec3 endPoint, Platform::vec3 startPoint, float damage,
                                                float ragdollForce, Platform::SUniqueId shooterId)
{
    DropFinished();
    // The vector holds pointers, so the returned reference survives its growth. It ends with the
    // first creation after the bullet has finished.
    auto& bullet = *_bullets.emplace_back(
        std::make_unique<CAgentBullet>(_eventBus, trail, startPoint, endPoint, damage, ragdollForce, shooterId, true));
    bullet.Initialize();
    return bullet;
}

CAgentBullet& CAgentBulletFactory::CreateBullet(CVisualTrail& trail, IDamageableTransform& targetPart, Platform::vec3 startPoint,
                                                float damage, float ragdollForce, Platform::SUniqueId shooterId, bool isPlayerTarget,
                                                bool dealsDamage)
{
    DropFinished();
    Platform::CObject& partObject = targetPart.Transform().Object();
    // This position only sets the first facing; from then on Follow steers toward wherever the
    // part is.
    const Platform::vec3 endPoint = partObject.Transform().Position();
    auto& bullet = *_bullets.emplace_back(
        std::make_unique<CAgentBullet>(_eventBus, trail, startPoint, endPoint, damage, ragdollForce, shooterId, dealsDamage));
    bullet.Initialize();
    bullet.Follow(Platform::CRef<Platform::CObject>(partObject), startPoint);
    if (isPlayerTarget && dealsDamage)
    {
        Platform::CRef<Platform::CObject> part(partObject);
        // The raw pointer cannot outlive its bullet: the callback is stored in that same bullet,
        // which runs it from its own Step before it counts as finished.
        CAgentBullet* source = &bullet;
        bullet.SetPlayerHit(
            [this, part, &targetPart, startPoint, damage, ragdollForce, source]
            {
                // The part may be gone by the time the bullet arrives, so the reference is tested
                // before targetPart is touched.
                if (!part)
                {
                    return;
                }
                const Platform::vec3 position = part->Transform().Position();
                Platform::vec3 direction = position - startPoint;
                const float length = glm::length(direction);
                direction = length < 1e-5f ? Platform::vec3(0) : direction / length;
                _eventBus.Send(CHitImpactSignal(position, direction, EImpactId::Flesh, 1.0f, part));
                targetPart.Hit(CHitInfo(damage, ragdollForce, source, EDamageSourceType::Agent, position, direction, startPoint, 1.0f));
            });
    }
    return bullet;
}

} // namespace Morvik
