/*
 * Aims a two-part gun and reads its shooting figures from the shared stats holder. Each
 * RotateTowards call covers a share of the remaining turn, until IsLookingAt finds the barrel
 * within tolerance.
 */
#include "game/mounts/MachineGun.h"

#include "platform/content/Template.h"
#include "platform/scene/Transform.h"
#include "game/mission/ShootableStatsHolder.h"

#include <glm/gtx/quaternion.hpp>

#include <algorithm>

namespace Morvik
{

REGISTER_COMPONENT(CMachineGun);
REGISTER_COMPONENT(CTransportMachineGun);

float CMachineGun::Accuracy() const
{
    // Without a holder, a default-constructed stats value answers, as in the two getters below.
    return _shootableStatsHolder ? _shootableStatsHolder->Stats().Accuracy : ServerData::CShootableStats{}.Accuracy;
}

float CMachineGun::Damage() const
{
    return _shootableStatsHolder ? _shootableStatsHolder->Stats().Damage : ServerData::CShootableStats{}.Damage;
}

float CMachineGun::ShootForce() const
{
    return _shootableStatsHolder ? _shootableStatsHolder->Stats().Knockback : ServerData::CShootableStats{}.Knockback;
}

void CMachineGun::RotateTowards(Platform::vec3 targetPosition, float deltaTime)
{
    // Turning stops inside the tolerance, about 2.6 degrees, and not exactly on the target.
    if (IsLookingAt(targetPosition))
    {
        return;
    }
    Platform::CTransform& turning = _rotationTransform->Transform();
    const Platform::vec3 pivot = turning.Position();
    // At speed 4, a 0.05 s frame covers a fifth of what is left; frames of 0.25 s or more reach
    // the target pose at once, and the clamp prevents overshoot.
    const float t = std::clamp(_rotationSpeed * deltaTime, 0.0f, 1.0f);

    const Platform::vec3 toTarget = targetPosition - pivot;
    const Platform::vec3 horizontal(toTarget.x, 0.0f, toTarget.z);
    // A target almost straight above or below has no usable heading, and normalising a zero vector
    // would give NaN, so the old heading stays.
    if (horizontal.x * horizontal.x + horizontal.z * horizontal.z >= 0.001f)
    {
        const Platform::quat heading = glm::quatLookAtLH(glm::normalize(horizontal), Platform::Up);
        turning.SetRotation(glm::slerp(turning.Rotation(), heading, t));
    }

    // The barrel only tilts about its own x axis; the turning part carries the heading.
    const float length = glm::length(toTarget);
    const Platform::vec3 direction = length > 0.00001f ? toTarget / length : Platform::vec3(0.0f);
    const float horizontalLength = glm::length(Platform::vec2(direction.x, direction.z));
    Platform::quat pitch(1, 0, 0, 0);
    if (length > 0.00001f)
    {
        // The horizontal distance stands in for z, which leaves the heading out: 3 up and 4 away
        // gives (0, 0.6, 0.8), a tilt of about 37 degrees.
        pitch = glm::rotation(Platform::Forward, glm::normalize(Platform::vec3(0.0f, direction.y, horizontalLength)));
    }
    Platform::CTransform& barrel = _firingTransform->Transform();
    barrel.SetLocalRotation(glm::slerp(barrel.LocalRotation(), pitch, t));
}

bool CMachineGun::IsLookingAt(Platform::vec3 targetPosition) const
{
    const Platform::CTransform& barrel = _firingTransform->Transform();
    const Platform::vec3 toTarget = targetPosition - barrel.Position();
    const float length = glm::length(toTarget);
    // A target at the barrel's own position has no direction and counts as not aimed at.
    if (length <= 0.00001f)
    {
        return false;
    }
    return glm::dot(barrel.Forward(), toTarget / length) >= DefaultLookTolerance;
}

} // namespace Morvik
