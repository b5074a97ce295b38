#include "game/shell/utils/BezierCurve.h"

namespace Morvik
{

Platform::vec3 CBezierCurve::EvaluatePosition(Platform::vec3 source, Platform::vec3 sourceOffset, Platform::vec3 target,
                                              Platform::vec3 targetOffset, float parameter)
{
    // Step by step, in the order of the formula, so that every build gives the same floats.
    const float t = parameter;
    const float u = 1.0f - t;
    const float a = u * u * u;
    const float b = 3.0f * t * u * u;
    const float c = 3.0f * t * t * u;
    const float d = t * t * t;
    return source * a + sourceOffset * b + targetOffset * c + target * d;
}

} // namespace Morvik
