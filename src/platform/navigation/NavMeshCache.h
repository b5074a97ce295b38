#pragma once

#include "platform/navigation/NavMesh.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace Platform
{

class CNavGeometry;

/// Where a mesh set up through the cache came from.
enum class ENavMeshSource
{
    Built,
    /// A copy kept from an earlier build in this process.
    Cached,
    /// The file the content bake wrote.
    Baked,
};

/// Meshes already built in this process, each kept under its geometry and settings, so that a level played again
/// sets up its mesh from the copy instead of rasterising the same colliders once more. The newest few are kept.
/// A level's mesh can also be built when the content is baked (`Bake`) and taken from its file at load, as long as
/// the file was baked from the same geometry and settings; otherwise it is built as if there were no file. A mesh
/// taken from its file is not kept: the file is read again the next time.
///
///     CNavMeshCache::Shared().Build(navMesh, geometry, bakedFile);   // built the first time, copied after that
class CNavMeshCache final
{
public:
    explicit CNavMeshCache(std::size_t capacity = DefaultCapacity);

    /// The process's own, for the game's levels.
    static CNavMeshCache& Shared();

    /// Restores the copy of a mesh built from the same geometry and settings, else takes the baked file's mesh when
    /// it was baked from them, else builds it; a log line says which for a baked file. Throws as CNavMesh::Build does.
    ENavMeshSource Build(CNavMesh& mesh, const CNavGeometry& geometry, const std::filesystem::path& bakedFile = {});

    /// Writes the meshes of these geometries (a level's, one for each set of colliders it is played with) with the
    /// settings to the file, building those the file does not hold yet, unless it holds exactly them already; true
    /// when it wrote. Throws when a mesh cannot be built or written.
    static bool Bake(std::span<const CNavGeometry> geometries, const SNavMeshSettings& settings, const std::filesystem::path& file);

    std::size_t Size() const { return _entries.size(); }
    std::size_t Bytes() const;
    void Clear() { _entries.clear(); }

    /// Levels that a player goes back and forth between; each copy takes a few megabytes.
    static constexpr std::size_t DefaultCapacity = 4;

private:
    void Keep(std::uint64_t key, std::size_t triangles, CNavMeshSnapshot snapshot);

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
