#pragma once

namespace Morvik
{

/// A part of a level whose own set-up changes which colliders the level's walkable surfaces are built from: a
/// machine-gun nest, which belongs to its mount point, so that a closed mount takes its nest away. The surface bake
/// runs it before the scan, as the scenes' initialisation would.
class ISurfaceBakeSetup
{
public:
    virtual ~ISurfaceBakeSetup() = default;
    virtual void SetUpBeforeSurfaceScan() = 0;
};

} // namespace Morvik
