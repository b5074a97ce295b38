/*
 * Stores keyframes in parallel arrays and turns a time into an interpolated value. Keys are
 * appended in time order, Finish then fills in slopes for inner keys that came without tangents,
 * and Evaluate finds the segment around a time and blends its two keys. Finish has to follow the
 * last AddKey, because a slope reads the keys on both sides.
 */
#include "platform/animation/AnimationCurve.h"

#include <algorithm>
#include <stdexcept>

namespace Platform
{

void CAnimationCurve::AddKey(float time, std::span<const float> value, EKeyInterpolation interpolation, std::span<const float> inTangent,
                             std::span<const float> outTangent)
{
    const auto components = static_cast<std::size_t>(_components);
    // Both checks come before the first push, so a throw leaves the parallel arrays in step.
    if (value.size() != components || (!inTangent.empty() && inTangent.size() != components) ||
        (!outTangent.empty() && outTangent.size() != components))
    {
        throw std::invalid_argument("a key has the wrong number of values for its curve");
    }
    // The negated test refuses NaN as well as equal times after an earlier key, so no span is
    // zero.
    if (!_times.empty() && !(time > _times.back()))
    {
        throw std::invalid_argument("keys must come in growing time order");
    }
    _times.push_back(time);
    _modes.push_back(interpolation);
    _values.insert(_values.end(), value.begin(), value.end());
    bool given = !inTangent.empty() || !outTangent.empty();
    _givenTangents.push_back(given);
    for (std::size_t c = 0; c < components; ++c)
    {
        // A single given tangent serves both sides of the key; with none, zero stands in until
        // Finish.
        _inTangents.push_back(inTangent.empty() ? (outTangent.empty() ? 0 : outTangent[c]) : inTangent[c]);
        _outTangents.push_back(outTangent.empty() ? (inTangent.empty() ? 0 : inTangent[c]) : outTangent[c]);
    }
}

void CAnimationCurve::Finish()
{
    const auto components = static_cast<std::size_t>(_components);
    const std::size_t keys = _times.size();
    for (std::size_t k = 0; k < keys; ++k)
    {
        // End keys lack a neighbour on one side and keep what AddKey stored.
        if (_givenTangents[k] || k == 0 || k + 1 == keys)
        {
            continue;
        }
        float span = _times[k + 1] - _times[k - 1];
        for (std::size_t c = 0; c < components; ++c)
        {
            // Values 0, 2 and 8 at 0, 1 and 4 seconds give the middle key (8 - 0) / 4 = 2 per
            // second.
            float slope = (_values[(k + 1) * components + c] - _values[(k - 1) * components + c]) / span;
            _inTangents[k * components + c] = slope;
            _outTangents[k * components + c] = slope;
        }
    }
}

std::size_t CAnimationCurve::SegmentAt(float time) const
{
    // The last key whose time is not after the given time.
    auto after = std::upper_bound(_times.begin(), _times.end(), time);
    // With times 0, 1 and 4, a time of 1 finds index 2 and gives 1. A time before the first key
    // would wrap around, so Evaluate deals with that first.
    return static_cast<std::size_t>(after - _times.begin()) - 1;
}

void CAnimationCurve::Evaluate(float time, std::span<float> out) const
{
    const auto components = static_cast<std::size_t>(_components);
    if (_times.empty())
    {
        std::fill(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(components), 0.0f);
        return;
    }
    if (!(time > _times.front()))
    {
        std::copy_n(_values.begin(), components, out.begin());
        return;
    }
    if (time >= _times.back())
    {
        std::copy_n(_values.end() - static_cast<std::ptrdiff_t>(components), components, out.begin());
        return;
    }
    std::size_t k = SegmentAt(time);
    const float* a = &_values[k * components];
    const float* b = &_values[(k + 1) * components];
    const float span = _times[k + 1] - _times[k];
    const float t = (time - _times[k]) / span;
    // The earlier key's mode governs the segment, so the last key's mode has no effect.
    switch (_modes[k])
    {
    case EKeyInterpolation::Constant:
        std::copy_n(a, components, out.begin());
        return;
    case EKeyInterpolation::Linear:
        for (std::size_t c = 0; c < components; ++c)
        {
            out[c] = a[c] + (b[c] - a[c]) * t;
        }
        return;
    case EKeyInterpolation::Hermite:
    {
        const float t2 = t * t;
        const float t3 = t2 * t;
        const float h00 = 2.0f * t3 - 3.0f * t2 + 1.0f;
        const float h10 = t3 - 2.0f * t2 + t;
        const float h01 = -2.0f * t3 + 3.0f * t2;
        const float h11 = t3 - t2;
        for (std::size_t c = 0; c < components; ++c)
        {
            // Slopes are per second but t runs from 0 to 1: a slope of 2 over a span of 0.5 s
            // becomes 1.
            float outSlope = _outTangents[k * components + c] * span;
            float inSlope = _inTangents[(k + 1) * components + c] * span;
            out[c] = h00 * a[c] + h10 * outSlope + h01 * b[c] + h11 * inSlope;
        }
        return;
    }
    }
}

float CAnimationCurve::Evaluate(float time) const
{
    float value[4] = {};
    Evaluate(time, std::span<float>(value, 4));
    return value[0];
}

} // namespace Platform
