#pragma once

#include "platform/navigation/NavMesh.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Platform
{

class CNavGeometry;

/// Meshes already built in this process, each kept under its geometry and settings, so that a level played again
/// sets up its mesh from the copy instead of rasterising the same colliders once more. The newest few are kept.
///
///     CNavMeshCache::Shared().Build(navMesh, geometry);   // built the first time, copied after that
class CNavMeshCache final
{
public:
    explicit CNavMeshCache(std::size_t capacity = DefaultCapacity);

    /// The process's own, for the game's levels.
    static CNavMeshCache& Shared();

    /// Builds the mesh from the geometry, or restores the copy of one built from the same geometry and settings;
    /// true when it came from the cache. Throws as CNavMesh::Build does.
    bool Build(CNavMesh& mesh, const CNavGeometry& geometry);

    std::size_t Size() const { return _entries.size(); }
    std::size_t Bytes() const;
    void Clear() { _entries.clear(); }

    /// Levels that a player goes back and forth between; each copy takes a few megabytes.
    static constexpr std::size_t DefaultCapacity = 4;

private:
    struct SEntry
    {
        std::uint64_t Key = 0;
        std::size_t Triangles = 0;
        CNavMeshSnapshot Snapshot;
    };

    std::size_t _capacity;
    /// Least recently used first.
    std::vector<SEntry> _entries;
};

/// A hash of everything a mesh is built from: the geometry's vertices, triangles and walkable marks, and the settings.
std::uint64_t NavMeshKey(const CNavGeometry& geometry, const SNavMeshSettings& settings);

} // namespace Platform
