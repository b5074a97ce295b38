/*
 * Turns random angle draws into rotations, projects points onto lines, and applies scalar helpers
 * to vectors one component at a time. Both ways of making a rotation draw x, y and z in that order
 * from one shared global generator, so a call shifts the sequence that later users see. The
 * distance query is built on the nearest-point projection and inherits its handling of very short
 * lines.
 */
#include "engine/math/MathEngine.h"

#include "platform/core/RandomSource.h"
#include "platform/math/Noise.h"
#include "engine/math/Math.h"

namespace OrvaneEngine
{

Platform::quat CMathEngine::GetRandomRotation(float min, float max)
{
    // Pass min as a positive magnitude: with min 10 and max 30, each angle falls between -10 and
    // 30.
    auto& random = Platform::CRandomSource::Global();
    float x = random.Range(-min, max);
    float y = random.Range(-min, max);
    float z = random.Range(-min, max);
    return Platform::EulerToQuat({x, y, z});
}

Platform::quat CMathEngine::GetRandomRotation(float radius)
{
    return Platform::EulerToQuat(GetRandomRotationInEuler(radius));
}

Platform::vec3 CMathEngine::GetRandomRotationInEuler(float radius)
{
    auto& random = Platform::CRandomSource::Global();
    float x = random.Range(-radius, radius);
    float y = random.Range(-radius, radius);
    float z = random.Range(-radius, radius);
    return {x, y, z};
}

Platform::vec3 CMathEngine::NearestPoint(Platform::vec3 lineStart, Platform::vec3 lineEnd, Platform::vec3 point)
{
    Platform::vec3 line = lineEnd - lineStart;
    float length = glm::length(line);
    if (length < 0.00001f)
    {
        return lineStart;
    }
    // The early return above keeps this division away from zero.
    Platform::vec3 direction = line / length;
    // The projection of the point's offset from the start onto the line.
    float along = glm::dot(point - lineStart, direction) / glm::dot(direction, direction);
    // The offset is not clamped to the segment: for a line from (0,0,0) to (10,0,0) and the point
    // (15,3,0), along is 15 and the result is (15,0,0), past the end.
    return lineStart + direction * along;
}

float CMathEngine::DistanceFromPointToVector(Platform::vec3 lineStart, Platform::vec3 lineEnd, Platform::vec3 point)
{
    return glm::length(point - NearestPoint(lineStart, lineEnd, point));
}

Platform::vec2 CMathEngine::Floor(Platform::vec2 v)
{
    return {static_cast<float>(CMath::FloorToInt(v.x)), static_cast<float>(CMath::FloorToInt(v.y))};
}

Platform::vec3 CMathEngine::Floor(Platform::vec3 v)
{
    return {static_cast<float>(CMath::FloorToInt(v.x)), static_cast<float>(CMath::FloorToInt(v.y)),
            static_cast<float>(CMath::FloorToInt(v.z))};
}

Platform::vec2 CMathEngine::Round(Platform::vec2 v, int decimals)
{
    return {CMath::Round(v.x, decimals), CMath::Round(v.y, decimals)};
}

bool CMathEngine::Approx(Platform::vec2 a, Platform::vec2 b)
{
    return CMath::Approx(a.x, b.x, 0.00001f) && CMath::Approx(a.y, b.y, 0.00001f);
}

float CMathEngine::PerlinNoise(float x, float y)
{
    return Platform::PerlinNoise(x, y);
}

float CMathEngine::GammaToLinearSpace(float value)
{
    return Platform::GammaToLinearSpace(value);
}

} // namespace OrvaneEngine
