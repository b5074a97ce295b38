#pragma once

#include "engine/meshkit/KitMesh.h"
#include "engine/meshkit/Outline.h"

#include <vector>

namespace OrvaneEngine
{

/// Cross-sections joined into a solid: the one way boxes, cylinders, lathes, extrusions and tubes are made.
/// Every ring has the same number of points; consecutive rings are joined by quads, and the ends may be capped.
struct SLoft
{
    using CRing = std::vector<vec3>;
    std::vector<CRing> Rings;
    bool CapStart = true;
    bool CapEnd = true;

    /// Adds a ring made of a 2D outline placed in a frame: outline x along right, y along up, at the origin.
    void AddRing(const COutline& outline, vec3 origin, vec3 right, vec3 up);
    /// Adds a horizontal ring: outline x along world x, outline y along world z, at a height.
    void AddLevel(const COutline& outline, float height, vec2 offset = vec2(0));

    /// Adds the solid's triangles, faces turned outward whatever the rings' winding.
    void Build(CKitMesh& mesh) const;
};

} // namespace OrvaneEngine
