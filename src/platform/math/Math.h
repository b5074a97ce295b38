#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <limits>
#include <stdexcept>

namespace Platform
{

using glm::mat4;
using glm::quat;
using glm::vec2;
using glm::vec3;
using glm::vec4;

/// World axes: left-handed, +X right, +Y up, +Z forward.
inline constexpr vec3 Right{1, 0, 0};
inline constexpr vec3 Up{0, 1, 0};
inline constexpr vec3 Forward{0, 0, 1};

/// A half-line from an origin along a unit direction: a screen tap into the world, a bullet's path.
struct SRay
{
    vec3 Origin{0};
    vec3 Direction{0, 0, 1};
    vec3 At(float distance) const { return Origin + Direction * distance; }
};

/// Euler degrees applied Z, then X, then Y.
quat EulerToQuat(vec3 degrees);
/// Euler degrees of a rotation, each in [0, 360).
vec3 QuatToEuler(quat rotation);

/// Thrown when a float cannot become the integer asked for (NaN, infinity, out of range).
class CNumericError final : public std::range_error
{
public:
    using std::range_error::range_error;
};

/// The one checked cast from float to integer: truncates toward zero, throws on NaN, infinity or overflow.
template <class I>
I CheckedCast(double value)
{
    static_assert(std::is_integral_v<I>);
    if (!(value == value) || value >= static_cast<double>(std::numeric_limits<I>::max()) + 1.0 ||
        value <= static_cast<double>(std::numeric_limits<I>::min()) - 1.0)
    {
        throw CNumericError("cannot convert " + std::to_string(value) + " to an integer");
    }
    return static_cast<I>(value);
}

} // namespace Platform
