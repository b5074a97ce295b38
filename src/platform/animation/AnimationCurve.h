#pragma once

#include "platform/core/text/EnumNames.h"

#include <cstddef>
#include <span>
#include <vector>

namespace Platform
{

/// How a curve goes from one key to the next.
enum class EKeyInterpolation
{
    Linear,
    Hermite,
    Constant,
};
ENUM_NAMES(EKeyInterpolation, Linear, Hermite, Constant)

/// Keyframes of a value of one to four numbers (a float, a position, a rotation as a quaternion). Between keys it
/// is linear, a Hermite spline through the keys' tangents, or holds the earlier key. Before the first key and after
/// the last it holds the end values.
class CAnimationCurve
{
public:
    explicit CAnimationCurve(int components = 1) : _components(components) {}

    int Components() const { return _components; }
    float StartTime() const { return _times.empty() ? 0 : _times.front(); }
    float EndTime() const { return _times.empty() ? 0 : _times.back(); }

    /// Adds a key after the last one (times must grow). Tangents are slopes per second; empty ones are worked out
    /// from the neighbouring keys when the curve is finished.
    void AddKey(float time, std::span<const float> value, EKeyInterpolation interpolation, std::span<const float> inTangent = {},
                std::span<const float> outTangent = {});
    /// Works out the missing tangents (Catmull-Rom; flat at the ends). Call once all keys are in.
    void Finish();

    /// Writes the value at a time into out (Components() numbers).
    void Evaluate(float time, std::span<float> out) const;
    float Evaluate(float time) const;

private:
    std::size_t SegmentAt(float time) const;

    int _components;
    std::vector<float> _times;
    std::vector<float> _values;
    std::vector<float> _inTangents;
    std::vector<float> _outTangents;
    std::vector<EKeyInterpolation> _modes;
    std::vector<bool> _givenTangents;
};

} // namespace Platform
