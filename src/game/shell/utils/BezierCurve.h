#pragma once

#include "platform/math/Math.h"

namespace Morvik
{

/// The cubic curve of a parachute drop and similar paths.
class CBezierCurve final
{
public:
    /// The cubic Bezier curve through the control points source, sourceOffset, targetOffset, target, at the
    /// parameter, which is not clamped. Despite their names the offsets are absolute points: pass the start plus its
    /// offset and the end plus its offset.
    static Platform::vec3 EvaluatePosition(Platform::vec3 source, Platform::vec3 sourceOffset, Platform::vec3 target,
                                           Platform::vec3 targetOffset, float parameter);
};

} // namespace Morvik
