#pragma once

#include <vector>

namespace OrvaneEngine
{

struct SInterpolationCurvePoint
{
    float X = 0;
    float Y = 0;

    SInterpolationCurvePoint() = default;
    SInterpolationCurvePoint(float x, float y) : X(x), Y(y) {}
};

/// A piecewise-linear curve through points given in code, in the order they were added (never sorted): flat before
/// the first point and after the last, linear between neighbours. A curve without points is 0 everywhere.
class CInterpolationCurve
{
public:
    explicit CInterpolationCurve(std::vector<SInterpolationCurvePoint> points) : _points(std::move(points)) {}

    float GetValue(float t) const;
    /// t from 0 to 1 over the span up to the last point's X (NaN passes through).
    float GetValueNormalized(float t) const;
    /// Where t lies between the two points, 0 to 1; 0 when the points share an X and t is on it.
    static float NormalizeTDistanceToDistanceBetweenTwoPoints(SInterpolationCurvePoint pointA, SInterpolationCurvePoint pointB, float t);
    /// Searching from the last point back, the first whose X is at most t; 0 when t lies before every point.
    int GetIndexOfStartingPoint(float t) const;

    const std::vector<SInterpolationCurvePoint>& Points() const { return _points; }

private:
    std::vector<SInterpolationCurvePoint> _points;
};

/// Builds a curve point by point: CInterpolationCurveBuilder().AddPoint({0, 0}).AddPoint({1, 10}).Build().
class CInterpolationCurveBuilder
{
public:
    CInterpolationCurveBuilder& AddPoint(SInterpolationCurvePoint point)
    {
        _points.push_back(point);
        return *this;
    }
    CInterpolationCurve Build() const { return CInterpolationCurve(_points); }

private:
    std::vector<SInterpolationCurvePoint> _points;
};

} // namespace OrvaneEngine
