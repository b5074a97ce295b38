#pragma once

#include "platform/navigation/NavMesh.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace Platform
{

/// The built meshes of a level as the content bake keeps them beside it, one for each set of colliders the level is
/// played with (its variants switch props on and off): each under the key of the geometry and settings it was
/// built from (`NavMeshKey`) and the number of triangles, with the mesh's tiles as copied out. The file starts with
/// its format's version; one of another version, or cut short, is never read as a mesh.
struct SNavMeshFile
{
    struct SSurface
    {
        std::uint64_t Key = 0;
        std::uint64_t Triangles = 0;
        CNavMeshSnapshot Snapshot;
    };
    std::vector<SSurface> Surfaces;

    /// The mesh baked from that geometry and settings; null when there is none.
    const SSurface* Find(std::uint64_t key, std::size_t triangles, const SNavMeshSettings& settings) const;

    /// Writes the file whole (to a temporary name first); throws std::runtime_error when it cannot.
    void Write(const std::filesystem::path& file) const;
    /// The file's mesh; none when there is no such file; throws std::runtime_error when it is damaged or of another
    /// version.
    static std::optional<SNavMeshFile> Read(const std::filesystem::path& file);

    /// Raised whenever the layout of the file, or what a build makes from the same geometry, changes.
    static constexpr std::uint32_t Version = 1;
};

} // namespace Platform
