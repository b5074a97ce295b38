/*
 * Evaluates the curve by finding the segment that holds t, turning t into a fraction of that
 * segment and blending the two Y values. Through (0, 0) and (1, 10), t = 0.25 gives 2.5.
 */
#include "engine/math/InterpolationCurve.h"

#include "engine/math/Math.h"

#include <cmath>

namespace OrvaneEngine
{

float CInterpolationCurve::GetValue(float t) const
{
    if (_points.empty())
    {
        return 0.0f;
    }
    auto start = static_cast<std::size_t>(GetIndexOfStartingPoint(t));
    // On the last point both indices coincide; the Y difference is then 0, so the result stays at
    // that point's Y.
    std::size_t next = std::min(start + 1, _points.size() - 1);
    float u = NormalizeTDistanceToDistanceBetweenTwoPoints(_points[start], _points[next], t);
    return _points[start].Y + (_points[next].Y - _points[start].Y) * u;
}

float CInterpolationCurve::GetValueNormalized(float t) const
{
    if (_points.empty())
    {
        return 0.0f;
    }
    // Scales from X = 0, not from the first point: with points at X 2 and 4, 0.5 looks up 2.
    return GetValue(CMath::Clamp01(t) * _points.back().X);
}

float CInterpolationCurve::NormalizeTDistanceToDistanceBetweenTwoPoints(SInterpolationCurvePoint pointA, SInterpolationCurvePoint pointB,
                                                                        float t)
{
    float u = (t - pointA.X) / (pointB.X - pointA.X);
    return std::isnan(u) ? 0.0f : CMath::Clamp01(u);
}

int CInterpolationCurve::GetIndexOfStartingPoint(float t) const
{
    for (std::size_t i = _points.size(); i-- > 0;)
    {
        if (_points[i].X <= t)
        {
            return static_cast<int>(i);
        }
    }
    return 0;
}

} // namespace OrvaneEngine
