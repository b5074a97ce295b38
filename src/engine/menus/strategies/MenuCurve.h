#pragma once

#include "platform/content/Fields.h"
#include "platform/math/Math.h"
#include "platform/tween/Ease.h"

#include <vector>

namespace OrvaneEngine
{

/// An authored curve over a menu animation's progress (0 to 1): an ease from one value to another, or, when keys
/// are given, straight lines through them ([progress, value] pairs in order; flat before the first and after the
/// last). Backs and elastics overshoot, so a scale can pop past 1 and settle.
///
///     alphaAnimCurve: {ease: OutQuad, from: 0, to: 1}
///     scaleAnimCurve: {keys: [[0, 0.8], [0.7, 1.04], [1, 1]]}
class SMenuCurve
{
public:
    SMenuCurve() = default;
    SMenuCurve(Platform::EEase ease, float from, float to) : _ease(ease), _from(from), _to(to) {}
    explicit SMenuCurve(std::vector<Platform::vec2> keys) : _keys(std::move(keys)) {}

    float Evaluate(float progress) const;

private:
    Platform::EEase _ease = Platform::EEase::Linear;
    float _from = 0;
    float _to = 1;
    std::vector<Platform::vec2> _keys;

    AUTHORED_FIELDS(SMenuCurve, _ease, _from, _to, _keys)
};

} // namespace OrvaneEngine
