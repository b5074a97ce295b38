/*
 * Builds solids by reducing them to stacks of rings: a box, prism, extrusion, turned profile or
 * tube fills a loft with matching rings and lets it make the faces. Stairs and most roofs are
 * composed from those solids. Where a part needs turning, scaling or moving, it is built in a
 * temporary mesh that takes over the target's colour and is then appended through a matrix, so
 * what the target already holds stays put.
 */
#include "engine/meshkit/Shapes.h"

#include "engine/meshkit/Loft.h"

#include <cmath>
#include <numbers>

namespace OrvaneEngine::Shapes
{

namespace
{

constexpr float Pi = std::numbers::pi_v<float>;

COutline Scaled(COutline outline, vec2 scale, vec2 offset = vec2(0))
{
    for (auto& p : outline)
    {
        p = p * scale + offset;
    }
    return outline;
}

/// A perpendicular of a direction, for framing rings along a path.
vec3 AnyPerpendicular(vec3 direction)
{
    // The direction must be of unit length. Near the vertical (within about 18 degrees) the y axis
    // would give a cross product close to zero, so x takes over.
    vec3 helper = std::abs(direction.y) < 0.95f ? vec3(0, 1, 0) : vec3(1, 0, 0);
    return glm::normalize(glm::cross(helper, direction));
}

} // namespace

void Box(CKitMesh& mesh, vec3 size, float bevel, vec2 taper, vec2 lean)
{
    // At most 45% of the smallest side, so the two bevels never meet and the levels stay in rising
    // order.
    float b = std::clamp(bevel, 0.0f, std::min({size.x, size.y, size.z}) * 0.45f);
    // A bevel too small to see costs four times the triangles for nothing.
    if (b < 0.012f)
    {
        b = 0;
    }
    vec2 base(size.x, size.z);
    // Taper and lean grow linearly with height, which keeps the sides straight across the bevel
    // levels. With height 2, bevel 0.1 and taper 0.5, the full outline is scaled by 0.975 at t =
    // 0.05 and by 0.525 at t = 0.95.
    auto levelAt = [&](float t) { return glm::mix(vec2(1), taper, t); };
    auto offsetAt = [&](float t) { return lean * t; };
    SLoft loft;
    if (b <= 0)
    {
        loft.AddLevel(Scaled(Outline::ChamferedRect(base, 0), levelAt(0)), 0, offsetAt(0));
        loft.AddLevel(Scaled(Outline::ChamferedRect(base, 0), levelAt(1)), size.y, offsetAt(1));
    }
    else
    {
        float t0 = b / size.y;
        float t1 = 1 - t0;
        // Caps are inset by the bevel, and the corners cut by it, so every edge and corner gets a facet.
        COutline inset = Outline::ChamferedRect(base - 2.0f * b, b * 0.4f);
        COutline full = Outline::ChamferedRect(base, b);
        loft.AddLevel(Scaled(inset, levelAt(0)), 0, offsetAt(0));
        loft.AddLevel(Scaled(full, levelAt(t0)), b, offsetAt(t0));
        loft.AddLevel(Scaled(full, levelAt(t1)), size.y - b, offsetAt(t1));
        loft.AddLevel(Scaled(inset, levelAt(1)), size.y, offsetAt(1));
    }
    loft.Build(mesh);
}

void Cylinder(CKitMesh& mesh, float radius, float height, int sides, float bevel, float topRadius)
{
    if (topRadius < 0)
    {
        topRadius = radius;
    }
    sides = std::max(sides, 3);
    // The larger radius sets the limit, so a cone ending in a point still gets its bevel;
    // topRadius - b may then be negative, and the ring helper raises it to 0.
    float b = std::clamp(bevel, 0.0f, std::min(height * 0.45f, std::max(radius, topRadius) * 0.45f));
    if (b < 0.012f)
    {
        b = 0;
    }
    SLoft loft;
    // Rotated by half a side so that a square prism stands square to the axes.
    float start = 180.0f / static_cast<float>(sides) + (sides == 4 ? 0.0f : -90.0f);
    // The radius reaches the corners, not the flats. For side counts other than 4 the start angle
    // puts two corners evenly about -90 degrees, so a flat side faces -z.
    auto ring = [&](float r, float y) { loft.AddLevel(Outline::Regular(sides, std::max(r, 0.0f), start), y); };
    if (b <= 0)
    {
        ring(radius, 0);
        ring(topRadius, height);
    }
    else
    {
        float t0 = b / height;
        ring(radius - b, 0);
        ring(glm::mix(radius, topRadius, t0), b);
        ring(glm::mix(radius, topRadius, 1 - t0), height - b);
        ring(topRadius - b, height);
    }
    loft.Build(mesh);
}

// Turns a half circle, from the bottom pole to the top, into a unit ball and stretches it by the
// radii. With 4 rings the profile is (0,-1), (0.71,-0.71), (1,0), (0.71,0.71), (0,1). The pole
// rings are points, so there is nothing to cap.
void Sphere(CKitMesh& mesh, vec3 radii, int sides, int rings)
{
    rings = std::max(rings, 2);
    std::vector<vec2> profile;
    for (int i = 0; i <= rings; ++i)
    {
        float angle = Pi * static_cast<float>(i) / static_cast<float>(rings);
        profile.emplace_back(std::sin(angle), -std::cos(angle));
    }
    CKitMesh ball;
    ball.SetColor(mesh.Color());
    Lathe(ball, profile, sides, false, false);
    mesh.Append(ball, glm::scale(mat4(1), radii));
}

void Extrude(CKitMesh& mesh, const COutline& source, float depth, float bevel)
{
    COutline outline = Outline::CounterClockwise(source);
    // Only the depth limits the bevel; the outline's width plays no part.
    float b = std::clamp(bevel, 0.0f, depth * 0.45f);
    float half = depth * 0.5f;
    SLoft loft;
    auto ring = [&](const COutline& o, float z) { loft.AddRing(o, vec3(0, 0, z), vec3(1, 0, 0), vec3(0, 1, 0)); };
    if (b <= 0)
    {
        ring(outline, -half);
        ring(outline, half);
    }
    else
    {
        // Offset keeps the number and order of points, which the loft relies on.
        COutline inset = Outline::Offset(outline, -b);
        ring(inset, -half);
        ring(outline, -half + b);
        ring(outline, half - b);
        ring(inset, half);
    }
    loft.Build(mesh);
}

void Lathe(CKitMesh& mesh, const std::vector<vec2>& profile, int sides, bool capStart, bool capEnd)
{
    SLoft loft;
    loft.CapStart = capStart;
    loft.CapEnd = capEnd;
    for (vec2 point : profile)
    {
        // A radius of 0 gives a ring of coinciding points, so the skin closes there without a cap;
        // rounding just below 0 is caught as well.
        loft.AddLevel(Outline::Regular(std::max(sides, 3), std::max(point.x, 0.0f), 90.0f), point.y);
    }
    loft.Build(mesh);
}

void Tube(CKitMesh& mesh, const std::vector<vec3>& path, const std::vector<float>& radii, int sides, bool caps)
{
    if (path.size() < 2)
    {
        return;
    }
    SLoft loft;
    loft.CapStart = caps;
    loft.CapEnd = caps;
    COutline circle = Outline::Regular(std::max(sides, 3), 1.0f);
    // Frames carried along the path without twisting: each ring's right vector is the last one made square to
    // the new direction.
    vec3 right = AnyPerpendicular(glm::normalize(path[1] - path[0]));
    for (std::size_t i = 0; i < path.size(); ++i)
    {
        vec3 previous = path[i > 0 ? i - 1 : 0];
        vec3 next = path[std::min(i + 1, path.size() - 1)];
        // Inner points take the direction between their two neighbours, so the ring halves the
        // bend; the ends use their single segment. Those neighbours must not coincide, or there is
        // no direction to normalise.
        vec3 direction = glm::normalize(next - previous);
        right = glm::normalize(right - direction * glm::dot(right, direction));
        // Written as a negation to catch NaN too, which normalising a zero vector yields when the
        // old right vector is parallel to the new direction.
        if (!(glm::length(right) > 0.5f))
        {
            right = AnyPerpendicular(direction);
        }
        vec3 up = glm::cross(direction, right);
        // A short list repeats its last radius for the rest of the path.
        float radius = radii.empty() ? 0.05f : radii[std::min(i, radii.size() - 1)];
        loft.AddRing(Scaled(circle, vec2(radius)), path[i], right, up);
    }
    loft.Build(mesh);
}

void Stairs(CKitMesh& mesh, int steps, float width, float height, float depth, float bevel)
{
    steps = std::max(steps, 1);
    float rise = height / static_cast<float>(steps);
    float run = depth / static_cast<float>(steps);
    // The side profile in the z-y plane, extruded across x.
    COutline profile{{0, 0}, {depth, 0}, {depth, height}};
    for (int i = steps - 1; i >= 0; --i)
    {
        float z = run * static_cast<float>(i);
        profile.emplace_back(z, rise * static_cast<float>(i + 1));
        profile.emplace_back(z, rise * static_cast<float>(i));
    }
    // The last point repeats (0,0), and an edge of no length would spoil the bevel's offset. Two
    // steps, depth 2 and height 1 leave (0,0), (2,0), (2,1), (1,1), (1,0.5), (0,0.5).
    profile.pop_back();
    CKitMesh flight;
    flight.SetColor(mesh.Color());
    Extrude(flight, profile, width, bevel);
    // The outline's x is depth and y is height; the extrusion runs along z. Turn it so the depth runs along +z.
    mat4 turn(vec4(0, 0, 1, 0), vec4(0, 1, 0, 0), vec4(1, 0, 0, 0), vec4(0, 0, 0, 1));
    mesh.Append(flight, turn);
}

void Roof(CKitMesh& mesh, ERoofStyle style, vec2 footprint, float height, float overhang, float thickness)
{
    vec2 outer = footprint + 2.0f * overhang;
    float t = std::max(thickness, 0.02f);
    switch (style)
    {
    case ERoofStyle::Flat:
    {
        // A slab with a low parapet, the flat roofs of mud and concrete houses.
        CKitMesh slab;
        slab.SetColor(mesh.Color());
        Box(slab, vec3(outer.x, t, outer.y), t * 0.3f);
        mesh.Append(slab);
        // For a flat roof the height is that of the parapet; 0 leaves the bare slab.
        float wall = std::max(height, 0.0f);
        if (wall > 0.01f)
        {
            float w = std::min(0.2f, outer.x * 0.1f);
            for (int side = 0; side < 4; ++side)
            {
                bool alongX = side < 2;
                float sign = side % 2 == 0 ? 1.0f : -1.0f;
                // The walls along x run the full length and the other two fit between them. For an
                // outer size of 6 by 4, w is 0.2: two walls 6 long at z = ±1.9 and two 3.6 long at
                // x = ±2.9.
                vec3 size = alongX ? vec3(outer.x, wall, w) : vec3(w, wall, outer.y - 2 * w);
                vec3 at = alongX ? vec3(0, t, sign * (outer.y - w) * 0.5f) : vec3(sign * (outer.x - w) * 0.5f, t, 0);
                CKitMesh parapet;
                parapet.SetColor(mesh.Color());
                Box(parapet, size, w * 0.25f);
                mesh.Append(parapet, glm::translate(mat4(1), at));
            }
        }
        return;
    }
    case ERoofStyle::Dome:
    {
        std::vector<vec2> profile;
        // The dome is round even over an oblong footprint, sized by the shorter side. The first
        // two profile points form the rim, and the step in to the radius at height t is the ledge.
        float radius = std::min(footprint.x, footprint.y) * 0.5f;
        profile.emplace_back(radius + overhang, 0);
        profile.emplace_back(radius + overhang, t);
        int rings = 6;
        for (int i = 0; i <= rings; ++i)
        {
            float angle = 0.5f * Pi * static_cast<float>(i) / static_cast<float>(rings);
            profile.emplace_back(radius * std::cos(angle), t + height * std::sin(angle));
        }
        Lathe(mesh, profile, 16, true, false);
        return;
    }
    case ERoofStyle::Shed:
    {
        CKitMesh slab;
        slab.SetColor(mesh.Color());
        float run = outer.y;
        // The pitch is measured over the footprint and then continued over the overhang. The
        // slab's middle plane lies at the full height at the footprint's -z edge and at 0 at its
        // +z edge.
        float angle = std::atan2(height, footprint.y);
        float length = run / std::cos(angle);
        Box(slab, vec3(outer.x, t, length), t * 0.3f);
        mat4 placed = glm::translate(mat4(1), vec3(0, height * 0.5f, 0)) * glm::rotate(mat4(1), angle, vec3(1, 0, 0)) *
                      glm::translate(mat4(1), vec3(0, -t * 0.5f, 0));
        mesh.Append(slab, placed);
        return;
    }
    case ERoofStyle::Hip:
    {
        // A solid hipped roof: a fascia band at the eaves rising to a short ridge along x.
        float drop = overhang * height / std::max(footprint.y * 0.5f, 0.01f);
        // Subtracting the depth gives the hipped ends the same run as the long sides; a footprint
        // no wider than deep comes to almost a point. With 8 by 6, height 2 and overhang 0.6, the
        // ridge is 2 long and the eaves drop by 0.4.
        float ridge = std::max(footprint.x - footprint.y, 0.02f);
        SLoft loft;
        loft.AddLevel(Outline::ChamferedRect(outer, 0), -drop);
        loft.AddLevel(Outline::ChamferedRect(outer, 0), -drop + t);
        loft.AddLevel(Outline::ChamferedRect(vec2(ridge, 0.02f), 0), height);
        loft.Build(mesh);
        return;
    }
    case ERoofStyle::Gable:
    {
        float halfRun = footprint.y * 0.5f;
        float angle = std::atan2(height, halfRun);
        // For depth 6, height 3 and overhang 0.5 the angle is 45 degrees and the slab 4.95 long,
        // with its top crossing y = 0 at the footprint's edge and ending at -0.5.
        float slope = (halfRun + overhang) / std::cos(angle);
        for (float side : {-1.0f, 1.0f})
        {
            // Each pitch is a slab hinged at the ridge and reaching past the eaves by the overhang.
            CKitMesh pitch;
            pitch.SetColor(mesh.Color());
            Box(pitch, vec3(outer.x, t, slope), t * 0.3f);
            mat4 placed = glm::translate(mat4(1), vec3(0, height, 0)) * glm::rotate(mat4(1), side * angle, vec3(1, 0, 0)) *
                          glm::translate(mat4(1), vec3(0, -t, side * slope * 0.5f));
            mesh.Append(pitch, placed);
        }
        // The gable ends: triangles of wall under the pitches.
        COutline gable{{-halfRun, 0}, {halfRun, 0}, {0, height - t}};
        for (float side : {-1.0f, 1.0f})
        {
            // The apex is lowered by t so that the sloping edges end within the slabs' thickness.
            CKitMesh end;
            end.SetColor(mesh.Color() * vec4(0.92f, 0.92f, 0.92f, 1));
            Extrude(end, gable, 0.12f, 0.02f);
            // The quarter turn lays the 0.12 thickness along x, and moving in by half of it sets
            // the outer face flush with the footprint.
            mat4 placed =
                glm::translate(mat4(1), vec3(side * (footprint.x * 0.5f - 0.06f), 0, 0)) * glm::rotate(mat4(1), 0.5f * Pi, vec3(0, 1, 0));
            mesh.Append(end, placed);
        }
        return;
    }
    }
}

} // namespace OrvaneEngine::Shapes
