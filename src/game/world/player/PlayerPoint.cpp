/*
 * Supplies the player's starting look and checks that a position stays in view however far the
 * player turns.
 */
#include "game/world/player/PlayerPoint.h"

#include "platform/content/Template.h"

#include <cmath>

namespace Morvik
{

REGISTER_COMPONENT(CPlayerPoint);

Platform::CTransform& CPlayerPoint::InitialRotationTransform() const
{
    return _initialRotationTransform ? _initialRotationTransform->Transform() : Transform();
}

bool CPlayerPoint::IsWithinLookRange(Platform::vec3 position, float maxAngle) const
{
    const Platform::vec3 offset = position - Transform().Position();
    // Normalising a zero offset would give NaN, so a target on the point itself passes.
    if (glm::length(offset) < 1e-4f)
    {
        return true;
    }
    const Platform::vec3 toTarget = glm::normalize(offset);
    // The look turns around the initial look's frame; its farthest directions are the corners of the allowed turn.
    const Platform::quat initial = Transform().Rotation() * InitialRotationTransform().LocalRotation();
    // Cosine falls as the angle grows, so a dot product below this means too wide an angle. With a
    // yaw range of 45, a target 60 degrees right is 105 from the leftmost look and fails a limit
    // of 90.
    const float minCos = std::cos(glm::radians(maxAngle));
    for (float pitch : {-_rangeRotationYAngle, 0.0f, _rangeRotationYAngle})
    {
        for (float yaw : {-_rangeRotationXAngle, 0.0f, _rangeRotationXAngle})
        {
            const Platform::vec3 look = initial * Platform::EulerToQuat({pitch, yaw, 0.0f}) * Platform::Forward;
            if (glm::dot(look, toTarget) < minCos - 1e-5f)
            {
                return false;
            }
        }
    }
    return true;
}

} // namespace Morvik
