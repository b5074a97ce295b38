#include "SightLines.h"

#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"
#include "game/characters/CharacterBodyPart.h"
#include "game/vehicles/transport/TransportPart.h"
#include "game/world/Layer.h"

#include <algorithm>
#include <array>
#include <vector>

namespace MorvikDrive
{

namespace
{

/// Whether the object is the target or one of its parts.
bool IsUnder(const Platform::CObject& object, const Platform::CObject& target)
{
    for (const Platform::CObject* at = &object; at; at = at->Parent())
    {
        if (at == &target)
        {
            return true;
        }
    }
    return false;
}

/// Whether the look from the eye at the point passes the test, given the look's direction and a length a little past
/// the point.
template <class TTest>
bool LooksThrough(Platform::vec3 eye, Platform::vec3 point, const TTest& test)
{
    if (!Platform::CPhysicsWorld::HasCurrent())
    {
        return true;
    }
    const Platform::vec3 toPoint = point - eye;
    const float distance = glm::length(toPoint);
    if (distance < 1e-3f)
    {
        return true;
    }
    return test(toPoint / distance, distance + 1.0f);
}

} // namespace

std::optional<Platform::vec3> ZoneInSight(Platform::vec3 eye, const Platform::CObject& target, bool throughBlastOnlyParts, bool headFirst)
{
    // The hips first: below a plate carrier, which a shot only knocks off; then the chest, and the head of one crouched
    // behind cover, who shows nothing else above it; an aim at heads takes the head first. A point beside the body, where a ray meets
    // nothing, is never taken for the body: the bullet would fly past.
    std::vector<Morvik::CCharacterBodyPart*> zones = target.GetComponentsInChildren<Morvik::CCharacterBodyPart>(false);
    if (zones.empty())
    {
        const Platform::vec3 hips = target.Transform().Position() + Platform::vec3(0, 0.95f, 0);
        return IsInSight(eye, hips, target) ? std::optional(hips) : std::nullopt;
    }
    using ServerData::EBodyPart;
    const auto order = headFirst ? std::array{EBodyPart::Head, EBodyPart::UpperBody, EBodyPart::LowerBody}
                                 : std::array{EBodyPart::LowerBody, EBodyPart::UpperBody, EBodyPart::Head};
    for (EBodyPart wanted : order)
    {
        for (Morvik::CCharacterBodyPart* zone : zones)
        {
            const auto* collider = zone->Object().GetComponent<Platform::CCollider>();
            if (zone->Part() != wanted || !collider || !collider->IsActiveAndEnabled())
            {
                continue;
            }
            const Platform::vec3 centre = collider->WorldBounds().Center;
            if (throughBlastOnlyParts ? BulletReaches(eye, centre, target) : Meets(eye, centre, target))
            {
                return centre;
            }
        }
    }
    return std::nullopt;
}

bool Meets(Platform::vec3 eye, Platform::vec3 point, const Platform::CObject& target)
{
    return LooksThrough(eye, point,
                        [&](Platform::vec3 direction, float length)
                        {
                            auto hit = Platform::CPhysicsWorld::Current().Raycast(eye, direction, length, Morvik::CLayerMask::Hittable());
                            return hit && IsUnder(hit->Object(), target);
                        });
}

bool BulletCountsOn(std::span<const Platform::SRaycastHit> hits, const Platform::CObject& target)
{
    // A vehicle takes one hit a bullet: once a part of it that takes only blasts has been passed, its other parts
    // count nothing, while a body beyond it, such as the pilot behind the fuselage, still takes the bullet.
    std::vector<Platform::SUniqueId> spent;
    for (const Platform::SRaycastHit& hit : hits)
    {
        const auto* part = hit.Object().GetComponent<Morvik::CTransportPart>();
        // A cab or armour that hangs below the part aimed at still takes the hit and shrugs it off.
        if (IsUnder(hit.Object(), target))
        {
            return !part || (part->BulletCanHit() && std::ranges::find(spent, part->HitId()) == spent.end());
        }
        if (!part || part->BulletCanHit())
        {
            return false;
        }
        spent.push_back(part->HitId());
    }
    return false;
}

bool BulletReaches(Platform::vec3 eye, Platform::vec3 point, const Platform::CObject& target)
{
    return LooksThrough(eye, point,
                        [&](Platform::vec3 direction, float length)
                        {
                            std::vector<Platform::SRaycastHit> hits;
                            Platform::CPhysicsWorld::Current().RaycastAll(eye, direction, length, hits, Morvik::CLayerMask::Hittable());
                            return BulletCountsOn(hits, target);
                        });
}

bool IsInSight(Platform::vec3 eye, Platform::vec3 point, const Platform::CObject& target)
{
    return LooksThrough(eye, point,
                        [&](Platform::vec3 direction, float length)
                        {
                            auto hit = Platform::CPhysicsWorld::Current().Raycast(eye, direction, length, Morvik::CLayerMask::Hittable());
                            return !hit || IsUnder(hit->Object(), target);
                        });
}

} // namespace MorvikDrive
