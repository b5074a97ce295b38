#pragma once

#include "platform/math/Math.h"

namespace OrvaneEngine
{

/// Shared 2D vectors.
struct CVector2
{
    static constexpr Platform::vec2 Zero{0, 0};
    static constexpr Platform::vec2 One{1, 1};
    static constexpr Platform::vec2 Right{1, 0};
    static constexpr Platform::vec2 Left{-1, 0};
    static constexpr Platform::vec2 Up{0, 1};
    static constexpr Platform::vec2 Down{0, -1};
    static constexpr Platform::vec2 Half{0.5f, 0.5f};
};

/// Shared rotations.
struct CQuaternion
{
    /// Written (x, y, z, w) = (0, 0, 0, 1).
    static constexpr Platform::quat Identity{1, 0, 0, 0};
};

/// Shared 3D vectors in world axes (+X right, +Y up, +Z forward), and distances and angles in space and on the ground
/// plane (X and Z, Y being up).
class CVector3 final
{
public:
    CVector3() = delete;

    static constexpr Platform::vec3 Zero{0, 0, 0};
    static constexpr Platform::vec3 One{1, 1, 1};
    static constexpr Platform::vec3 Right{1, 0, 0};
    static constexpr Platform::vec3 Left{-1, 0, 0};
    static constexpr Platform::vec3 Up{0, 1, 0};
    static constexpr Platform::vec3 Down{0, -1, 0};
    static constexpr Platform::vec3 Back{0, 0, -1};
    static constexpr Platform::vec3 Forward{0, 0, 1};
    static constexpr Platform::vec3 Half{0.5f, 0.5f, 0.5f};

    static Platform::vec3 Ceil(Platform::vec3 v);
    static Platform::vec3 Floor(Platform::vec3 v);
    /// Each component to the nearest whole number, halves to the even neighbour (2.5 to 2, 3.5 to 4, -2.5 to -2),
    /// unlike CMathEngine::Round.
    static Platform::vec3 Round(Platform::vec3 v);
    static float Distance3D(Platform::vec3 a, Platform::vec3 b);
    /// Distance on the ground plane.
    static float Distance2D(Platform::vec3 a, Platform::vec3 b);
    static float SqrMagnitudeXZ(Platform::vec3 v);
    /// Unsigned angle in degrees; 0 when either vector is (nearly) zero.
    static float Angle3D(Platform::vec3 a, Platform::vec3 b);
    /// Unsigned angle in degrees between the vectors' shadows on the ground plane.
    static float Angle2D(Platform::vec3 a, Platform::vec3 b);
};

} // namespace OrvaneEngine
