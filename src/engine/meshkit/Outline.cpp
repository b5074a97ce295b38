/*
 * Makes and reworks closed 2D polygons: rectangles and ellipses are generated counter-clockwise,
 * and other functions measure, reverse, triangulate or offset a polygon. The sign of the shoelace
 * sum decides the winding wherever it matters, so triangulation and offsetting accept either
 * direction. Points are joined cyclically, the last to the first, so the first must not be
 * repeated at the end.
 */
#include "engine/meshkit/Outline.h"

#include <cmath>
#include <numbers>

namespace OrvaneEngine::Outline
{

namespace
{

float Cross2(vec2 a, vec2 b)
{
    return a.x * b.y - a.y * b.x;
}

// Expects a counter-clockwise triangle; a point on an edge counts as inside.
bool PointInTriangle(vec2 p, vec2 a, vec2 b, vec2 c)
{
    float d1 = Cross2(b - a, p - a);
    float d2 = Cross2(c - b, p - b);
    float d3 = Cross2(a - c, p - c);
    return d1 >= 0 && d2 >= 0 && d3 >= 0;
}

} // namespace

float SignedArea(const COutline& outline)
{
    float area = 0;
    for (std::size_t i = 0; i < outline.size(); ++i)
    {
        area += Cross2(outline[i], outline[(i + 1) % outline.size()]);
    }
    return area;
}

// Reversal also makes the former last point the first; an outline of zero area is returned as it
// is.
COutline CounterClockwise(COutline outline)
{
    if (SignedArea(outline) < 0)
    {
        std::reverse(outline.begin(), outline.end());
    }
    return outline;
}

std::vector<std::array<int, 3>> Triangulate(const COutline& outline)
{
    std::vector<std::array<int, 3>> triangles;
    int count = static_cast<int>(outline.size());
    if (count < 3)
    {
        return triangles;
    }
    bool reversed = SignedArea(outline) < 0;
    std::vector<int> remaining(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
    {
        // Only the order of visiting is reversed, so the triples still index the caller's outline.
        remaining[static_cast<std::size_t>(i)] = reversed ? count - 1 - i : i;
    }
    auto at = [&](int index) { return outline[static_cast<std::size_t>(index)]; };
    // Each pass clips one ear; a pass that finds none (a self-touching outline) falls back to a fan.
    while (remaining.size() > 3)
    {
        bool clipped = false;
        std::size_t n = remaining.size();
        for (std::size_t i = 0; i < n; ++i)
        {
            int ia = remaining[(i + n - 1) % n];
            int ib = remaining[i];
            int ic = remaining[(i + 1) % n];
            vec2 a = at(ia), b = at(ib), c = at(ic);
            // Reflex and straight corners cannot be ears.
            if (Cross2(b - a, c - b) <= 1e-9f)
            {
                continue;
            }
            bool empty = true;
            for (std::size_t k = 0; k < n && empty; ++k)
            {
                int ik = remaining[k];
                // Points that coincide with a corner are skipped, or touching outlines would block
                // their own ears. In the L (0,0), (2,0), (2,1), (1,1), (1,2), (0,2), corner 0 is
                // refused because (1,1) lies on its triangle's long side; corner 1 gives the first
                // ear, {0, 1, 2}.
                if (ik != ia && ik != ib && ik != ic && at(ik) != a && at(ik) != b && at(ik) != c && PointInTriangle(at(ik), a, b, c))
                {
                    empty = false;
                }
            }
            if (empty)
            {
                triangles.push_back({ia, ib, ic});
                // The erase makes n and i stale, so the scan starts afresh.
                remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(i));
                clipped = true;
                break;
            }
        }
        if (!clipped)
        {
            for (std::size_t i = 1; i + 1 < remaining.size(); ++i)
            {
                triangles.push_back({remaining[0], remaining[i], remaining[i + 1]});
            }
            return triangles;
        }
    }
    // Clipping and the fan alike yield count - 2 triangles in total.
    triangles.push_back({remaining[0], remaining[1], remaining[2]});
    return triangles;
}

// Gives one point per input point, in the same order, so the result can be lofted against its
// source. Neighbouring points must differ, since every edge is normalised.
COutline Offset(const COutline& outline, float distance)
{
    COutline out;
    std::size_t n = outline.size();
    if (n < 3 || distance == 0)
    {
        return outline;
    }
    float sign = SignedArea(outline) >= 0 ? 1.0f : -1.0f;
    out.reserve(n);
    for (std::size_t i = 0; i < n; ++i)
    {
        vec2 previous = outline[(i + n - 1) % n];
        vec2 here = outline[i];
        vec2 next = outline[(i + 1) % n];
        vec2 e0 = glm::normalize(here - previous);
        vec2 e1 = glm::normalize(next - here);
        // Outward normals of a counter-clockwise outline point to the right of each edge.
        vec2 n0 = vec2(e0.y, -e0.x) * sign;
        vec2 n1 = vec2(e1.y, -e1.x) * sign;
        vec2 bisector = n0 + n1;
        float length = glm::length(bisector);
        // The outline doubles back on itself here, so the two normals cancel and there is no
        // bisector.
        if (length < 1e-5f)
        {
            out.push_back(here + n0 * distance);
            continue;
        }
        bisector /= length;
        // The mitre grows as the corner sharpens; capped so that spikes stay short.
        float cosine = std::max(glm::dot(bisector, n0), 0.25f);
        // Dividing by the cosine moves both edges by the full distance: at a right angle the
        // corner travels 1.414 times as far. The 0.25 floor limits that to 4 times, reached at
        // corners of about 29 degrees.
        out.push_back(here + bisector * (distance / cosine));
    }
    return out;
}

COutline ChamferedRect(vec2 size, float chamfer)
{
    vec2 h = size * 0.5f;
    // Staying below half of each side keeps the eight points distinct.
    chamfer = std::min({chamfer, h.x * 0.99f, h.y * 0.99f});
    if (chamfer <= 0)
    {
        return {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
    }
    float c = chamfer;
    return {{-h.x + c, -h.y}, {h.x - c, -h.y}, {h.x, -h.y + c}, {h.x, h.y - c},
            {h.x - c, h.y},   {-h.x + c, h.y}, {-h.x, h.y - c}, {-h.x, -h.y + c}};
}

COutline Regular(int sides, float radius, float startDegrees)
{
    return Ellipse(sides, vec2(radius), startDegrees);
}

COutline Ellipse(int sides, vec2 radii, float startDegrees)
{
    COutline out;
    sides = std::max(sides, 3);
    out.reserve(static_cast<std::size_t>(sides));
    for (int i = 0; i < sides; ++i)
    {
        // The angle is applied before the radii, so with unequal radii it is not the true
        // direction of the point.
        float angle = glm::radians(startDegrees) + 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(sides);
        out.emplace_back(std::cos(angle) * radii.x, std::sin(angle) * radii.y);
    }
    return out;
}

} // namespace OrvaneEngine::Outline
