#pragma once

#include "platform/math/Math.h"

#include <optional>
#include <span>

namespace Platform
{
struct SRaycastHit;
class CObject;
} // namespace Platform

namespace MorvikDrive
{

// What a player's eye and a bullet from it would meet in the level, asked of the physics world as the gun asks it.
// With no physics world, or the point at the eye, every look passes.

/// Whether nothing but the target, or nothing at all, stands between the eye and the point.
bool IsInSight(Platform::vec3 eye, Platform::vec3 point, const Platform::CObject& target);
/// Whether a ray from the eye towards the point first meets the target.
bool Meets(Platform::vec3 eye, Platform::vec3 point, const Platform::CObject& target);
/// The centre of the first of a person's hit zones that the eye sees, in the order a player aims at them; with
/// `throughBlastOnlyParts` a zone behind a vehicle's part that bullets pass through (a cab, a fuselage) counts.
std::optional<Platform::vec3> ZoneInSight(Platform::vec3 eye, const Platform::CObject& target, bool throughBlastOnlyParts = false,
                                          bool headFirst = false);
/// Whether a bullet along the ray from the eye towards the point reaches the target and counts there.
bool BulletReaches(Platform::vec3 eye, Platform::vec3 point, const Platform::CObject& target);
/// Whether a bullet along those hits, nearest first, counts on the target: the parts of vehicles that take only
/// blasts let it pass, whatever else it meets first stops it.
bool BulletCountsOn(std::span<const Platform::SRaycastHit> hits, const Platform::CObject& target);

} // namespace MorvikDrive
