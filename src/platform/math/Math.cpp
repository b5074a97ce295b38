/*
 * Converts between Euler degrees and quaternions in one fixed order, so QuatToEuler undoes
 * EulerToQuat up to equivalent angles.
 */
#include "platform/math/Math.h"

#include <cmath>

namespace Platform
{

namespace
{

float WrapDegrees(float degrees)
{
    // fmod keeps the sign of its input: -450 leaves -90, which becomes 270 below.
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0)
    {
        wrapped += 360.0f;
    }
    // fmod of a value a hair below 0 can round up to 360.
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

} // namespace

quat EulerToQuat(vec3 degrees)
{
    vec3 radians = glm::radians(degrees);
    quat x = glm::angleAxis(radians.x, vec3(1, 0, 0));
    quat y = glm::angleAxis(radians.y, vec3(0, 1, 0));
    quat z = glm::angleAxis(radians.z, vec3(0, 0, 1));
    return y * x * z;
}

vec3 QuatToEuler(quat q)
{
    // Decomposes R = Ry * Rx * Rz.
    q = glm::normalize(q);
    float sinX = 2.0f * (q.w * q.x - q.y * q.z);
    float x = 0;
    float y = 0;
    float z = 0;
    // Within about a quarter degree of straight up or down, Y and Z turn about the same axis and
    // cannot be told apart. Z is fixed at 0 and Y takes the whole turn; asin also never sees a
    // value pushed past 1 by rounding.
    if (std::abs(sinX) >= 0.99999f)
    {
        x = std::copysign(glm::half_pi<float>(), sinX);
        y = std::atan2(-2.0f * (q.x * q.z - q.w * q.y), 1.0f - 2.0f * (q.y * q.y + q.z * q.z));
        z = 0;
    }
    else
    {
        x = std::asin(sinX);
        y = std::atan2(2.0f * (q.x * q.z + q.w * q.y), 1.0f - 2.0f * (q.x * q.x + q.y * q.y));
        z = std::atan2(2.0f * (q.x * q.y + q.w * q.z), 1.0f - 2.0f * (q.x * q.x + q.z * q.z));
    }
    return {WrapDegrees(glm::degrees(x)), WrapDegrees(glm::degrees(y)), WrapDegrees(glm::degrees(z))};
}

} // namespace Platform
