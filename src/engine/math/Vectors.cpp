/*
 * Rounds 3D vectors per component and measures distances and angles, either in full space or with
 * Y ignored. The methods keep no state; rounding goes through one shared helper, and the angles
 * are computed in radians and scaled to degrees at the end.
 */
#include "engine/math/Vectors.h"

#include <algorithm>
#include <cmath>

namespace OrvaneEngine
{

namespace VectorsDetail
{

float RoundHalfToEven(float value)
{
    double x = value;
    double rounded = std::round(x);
    if (std::abs(x - std::trunc(x)) == 0.5)
    {
        // Halving an exact tie leaves a quarter or three quarters, which is no longer a tie, so
        // doubling the rounded half gives an even number: 3.5 becomes 1.75, then 2, then 4.
        rounded = 2.0 * std::round(x / 2.0);
    }
    return static_cast<float>(rounded);
}

} // namespace VectorsDetail

Platform::vec3 CVector3::Ceil(Platform::vec3 v)
{
    return {std::ceil(v.x), std::ceil(v.y), std::ceil(v.z)};
}

Platform::vec3 CVector3::Floor(Platform::vec3 v)
{
    return {std::floor(v.x), std::floor(v.y), std::floor(v.z)};
}

Platform::vec3 CVector3::Round(Platform::vec3 v)
{
    using VectorsDetail::RoundHalfToEven;
    return {RoundHalfToEven(v.x), RoundHalfToEven(v.y), RoundHalfToEven(v.z)};
}

float CVector3::Distance3D(Platform::vec3 a, Platform::vec3 b)
{
    return glm::length(a - b);
}

float CVector3::Distance2D(Platform::vec3 a, Platform::vec3 b)
{
    float dx = a.x - b.x;
    float dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

float CVector3::SqrMagnitudeXZ(Platform::vec3 v)
{
    return v.x * v.x + v.z * v.z;
}

float CVector3::Angle3D(Platform::vec3 a, Platform::vec3 b)
{
    auto magnitude = static_cast<float>(std::sqrt(static_cast<double>(glm::dot(a, a) * glm::dot(b, b))));
    if (magnitude < 1e-15f)
    {
        return 0.0f;
    }
    // Rounding can push the ratio slightly past 1, where acos would return NaN.
    float cosine = std::clamp(glm::dot(a, b) / magnitude, -1.0f, 1.0f);
    return static_cast<float>(std::acos(static_cast<double>(cosine))) * 57.29578f;
}

float CVector3::Angle2D(Platform::vec3 a, Platform::vec3 b)
{
    double cross = static_cast<double>(a.x) * b.z - static_cast<double>(a.z) * b.x;
    double dot = static_cast<double>(a.x) * b.x + static_cast<double>(a.z) * b.z;
    // Taking the absolute value drops the turning direction: (1,0,0) and (0,0,1) give cross 1, dot
    // 0 and 90 degrees, in either order.
    return static_cast<float>(std::abs(std::atan2(cross, dot)) * 57.29577951308232);
}

} // namespace OrvaneEngine
