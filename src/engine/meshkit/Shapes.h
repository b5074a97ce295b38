#pragma once

#include "engine/meshkit/KitMesh.h"
#include "engine/meshkit/Outline.h"

#include <vector>

namespace OrvaneEngine
{

/// The kit's basic solids. Each adds to a mesh in its own space: standing on y = 0, centred on x and z unless said
/// otherwise, with the mesh's current colour. Bevels cut every edge, so facets catch the light as they do on models
/// made by hand.
namespace Shapes
{

/// A box of a size; the top may be scaled (taper) and shifted (lean) for wedges, torsos and roofs of sheds.
void Box(CKitMesh& mesh, vec3 size, float bevel, vec2 taper = vec2(1), vec2 lean = vec2(0));
/// An upright prism of some sides, narrowing to the top radius; sides >= 12 reads as a cylinder.
void Cylinder(CKitMesh& mesh, float radius, float height, int sides, float bevel, float topRadius = -1);
/// A faceted ball centred on the origin, rings of latitude times sides of longitude.
void Sphere(CKitMesh& mesh, vec3 radii, int sides, int rings);
/// An outline in the x-y plane pushed along z by the depth, centred on z = 0, with bevelled rims.
void Extrude(CKitMesh& mesh, const COutline& outline, float depth, float bevel);
/// A profile of (radius, height) points turned around the y axis.
void Lathe(CKitMesh& mesh, const std::vector<vec2>& profile, int sides, bool capStart = true, bool capEnd = true);
/// A tube of a radius along a path of points (a cable, a pipe, a trunk); the radius may change along it.
void Tube(CKitMesh& mesh, const std::vector<vec3>& path, const std::vector<float>& radii, int sides, bool caps = true);
/// A flight of steps rising along +z from z = 0, across x.
void Stairs(CKitMesh& mesh, int steps, float width, float height, float depth, float bevel);

enum class ERoofStyle
{
    Gable,
    Hip,
    Flat,
    Shed,
    Dome,
};

/// A roof over a footprint (x by z) whose eaves sit at y = 0, ridge along x.
void Roof(CKitMesh& mesh, ERoofStyle style, vec2 footprint, float height, float overhang, float thickness);

} // namespace Shapes

} // namespace OrvaneEngine
