#pragma once

#include "platform/math/Bounds.h"
#include "platform/math/Math.h"

namespace OrvaneEngine
{

/// Random rotations, nearest points on lines and per-component rounding of vectors. The random draws come from the
/// engine's global generator, so a seeded run replays them.
class CMathEngine final
{
public:
    CMathEngine() = delete;

    /// Euler angles in degrees, each drawn from -min to max (both inclusive; note the negated first bound).
    static Platform::quat GetRandomRotation(float min, float max);
    static Platform::quat GetRandomRotation(float radius);
    static Platform::quat GetRandomRotation() { return GetRandomRotation(180.0f); }
    /// Three angles, each from -radius to radius.
    static Platform::vec3 GetRandomRotationInEuler(float radius);
    static Platform::vec3 GetRandomRotationInEuler() { return GetRandomRotationInEuler(180.0f); }

    /// The point of the line through the two points nearest to the given point. A line shorter than 0.00001 has no
    /// direction: its start is the answer.
    static Platform::vec3 NearestPoint(Platform::vec3 lineStart, Platform::vec3 lineEnd, Platform::vec3 point);
    static float DistanceFromPointToVector(Platform::vec3 lineStart, Platform::vec3 lineEnd, Platform::vec3 point);

    /// Per component CMath::FloorToInt, back to float.
    static Platform::vec2 Floor(Platform::vec2 v);
    static Platform::vec3 Floor(Platform::vec3 v);
    /// Per component CMath::Round: half up on non-negative values, truncation on negative ones.
    static Platform::vec2 Round(Platform::vec2 v, int decimals);
    /// Both components within 0.00001.
    static bool Approx(Platform::vec2 a, Platform::vec2 b);

    static float PerlinNoise(float x, float y);
    static float GammaToLinearSpace(float value);
};

/// Bounds helpers.
class CEngineBoundsExtensions final
{
public:
    CEngineBoundsExtensions() = delete;

    /// True when the box holds both corners of the target, faces included.
    static bool ContainBounds(const Platform::SBounds& bounds, const Platform::SBounds& target)
    {
        return bounds.Contains(target.Min()) && bounds.Contains(target.Max());
    }
};

/// Vector helpers.
class CEngineVectorExtensions final
{
public:
    CEngineVectorExtensions() = delete;

    /// The shadow on the ground plane: (x, z).
    static Platform::vec2 XZ(Platform::vec3 v) { return {v.x, v.z}; }
    /// a + (b - a) t per component, t unclamped; the vector it is called on takes no part.
    static Platform::vec3 LerpUnclamped(Platform::vec3 /*v*/, Platform::vec3 a, Platform::vec3 b, float t) { return a + (b - a) * t; }
};

} // namespace OrvaneEngine
