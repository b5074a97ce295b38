#pragma once

#include "platform/core/UniqueId.h"
#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/math/Math.h"

#include <memory>
#include <vector>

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

class CAgentBullet;
class CVisualTrail;
class IDamageableTransform;

/// Makes the tracers agents fire and keeps them until they have flown and faded.
class CAgentBulletFactory final : public Platform::CLifetimeOwner
{
public:
    explicit CAgentBulletFactory(OrvaneEngine::IEventBus& eventBus);
    ~CAgentBulletFactory();

    /// A bullet toward a point (a miss); it damages what it touches on its way.
    CAgentBullet& CreateBullet(CVisualTrail& trail, Platform::vec3 endPoint, Platform::vec3 startPoint, float damage, float ragdollForce,
                               Platform::SUniqueId shooterId);
    /// A bullet that chases a target part; for the player's, a damaging bullet deals its hit on arrival.
    CAgentBullet& CreateBullet(CVisualTrail& trail, IDamageableTransform& targetPart, Platform::vec3 startPoint, float damage,
                               float ragdollForce, Platform::SUniqueId shooterId, bool isPlayerTarget, bool dealsDamage);

private:
    void DropFinished();

    OrvaneEngine::IEventBus& _eventBus;
    std::vector<std::unique_ptr<CAgentBullet>> _bullets;
};

} // namespace Morvik
