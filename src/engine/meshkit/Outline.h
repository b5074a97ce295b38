#pragma once

#include "platform/math/Math.h"

#include <array>
#include <vector>

namespace OrvaneEngine
{

using Platform::vec2;

/// A closed 2D outline: the cross-section of a loft, the shape of an extrusion. Counter-clockwise is the front.
using COutline = std::vector<vec2>;

namespace Outline
{

/// Twice the signed area: positive when counter-clockwise.
float SignedArea(const COutline& outline);
/// The same outline counter-clockwise.
COutline CounterClockwise(COutline outline);
/// Triangles of a simple polygon (concave allowed) by ear clipping, as index triples, counter-clockwise.
std::vector<std::array<int, 3>> Triangulate(const COutline& outline);
/// Moves each edge outward by the distance (inward when negative), corners mitred, for bevels and insets.
COutline Offset(const COutline& outline, float distance);

/// A rectangle centred on the origin with its corners cut by a chamfer (8 points; 4 when the chamfer is 0).
COutline ChamferedRect(vec2 size, float chamfer);
/// A regular polygon of a radius; the first corner lies at the angle (degrees) from +x.
COutline Regular(int sides, float radius, float startDegrees = 0);
/// An ellipse through the given number of points; the first lies at the angle (degrees) from +x.
COutline Ellipse(int sides, vec2 radii, float startDegrees = 0);

} // namespace Outline

} // namespace OrvaneEngine
