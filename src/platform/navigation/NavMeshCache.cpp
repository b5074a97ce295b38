/*
 * Gets a navigation mesh ready by the cheapest route that fits, tied together by a 64-bit key
 * hashed from geometry and settings. A request tries the copies in memory, then the baked file,
 * then a real build, and only a built mesh's snapshot goes into memory. Baking uses the same key
 * to carry meshes over from an existing file. The list's order records use, so a hit changes it
 * too.
 */
#include "platform/navigation/NavMeshCache.h"

#include "platform/core/Log.h"
#include "platform/navigation/NavGeometry.h"
#include "platform/navigation/NavMeshFile.h"
#include "platform/navigation/NavMeshState.h"

#include <algorithm>
#include <bit>
#include <type_traits>

namespace Platform
{

namespace Detail
{

/// FNV-1a over values' bits: the same geometry always gives the same key, on every run.
class CNavKeyHash final
{
public:
    // Feeds the value byte by byte in memory order, so the same values added in another order give
    // another key. For a vec3 the plain overload below wins over this template.
    template <class T>
    void Add(T value)
        requires std::is_trivially_copyable_v<T>
    {
        const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
        for (std::size_t i = 0; i < sizeof(T); ++i)
        {
            _hash = (_hash ^ bytes[i]) * Prime;
        }
    }
    void Add(vec3 value)
    {
        Add(std::bit_cast<std::uint32_t>(value.x));
        Add(std::bit_cast<std::uint32_t>(value.y));
        Add(std::bit_cast<std::uint32_t>(value.z));
    }
    std::uint64_t Value() const { return _hash; }

private:
    static constexpr std::uint64_t Prime = 0x100000001b3ull;
    std::uint64_t _hash = 0xcbf29ce484222325ull;
};

} // namespace Detail

std::uint64_t NavMeshKey(const CNavGeometry& geometry, const SNavMeshSettings& settings)
{
    // The lookup in memory compares only this key and the triangle count, so a field added to the
    // settings has to be hashed here as well, or meshes built with different values of it would
    // share a key.
    Detail::CNavKeyHash hash;
    hash.Add(settings.AgentRadius);
    hash.Add(settings.AgentHeight);
    hash.Add(settings.MaxClimb);
    hash.Add(settings.MaxSlope);
    hash.Add(settings.CellSize);
    hash.Add(settings.CellHeight);
    hash.Add(settings.TileSize);
    hash.Add(settings.MaxObstacles);
    hash.Add(settings.GoalTolerance);
    hash.Add(settings.SearchExtents);
    hash.Add(geometry.Vertices().size());
    for (vec3 vertex : geometry.Vertices())
    {
        hash.Add(vertex);
    }
    for (int index : geometry.Triangles())
    {
        hash.Add(index);
    }
    for (bool walkable : geometry.Walkable())
    {
        hash.Add(walkable);
    }
    return hash.Value();
}

// A capacity of 0 becomes 1, because Keep erases the first entry of a full list and an empty list
// has none.
CNavMeshCache::CNavMeshCache(std::size_t capacity) : _capacity(std::max<std::size_t>(capacity, 1)) {}

CNavMeshCache& CNavMeshCache::Shared()
{
    static CNavMeshCache cache;
    return cache;
}

ENavMeshSource CNavMeshCache::Build(CNavMesh& mesh, const CNavGeometry& geometry, const std::filesystem::path& bakedFile)
{
    std::uint64_t key = NavMeshKey(geometry, mesh.Settings());
    auto found = std::ranges::find_if(_entries,
                                      [&](const SEntry& entry) { return entry.Key == key && entry.Triangles == geometry.TriangleCount(); });
    if (found != _entries.end())
    {
        // Copied before the erase, which invalidates the iterator; adding it at the back marks it
        // as last used. With A, B, C, D kept, a hit on B gives A, C, D, B, and the next build
        // drops A.
        SEntry entry = *found;
        _entries.erase(found);
        _entries.push_back(entry);
        mesh.Restore(*entry.Snapshot);
        return ENavMeshSource::Cached;
    }
    if (!bakedFile.empty())
    {
        try
        {
            std::optional<SNavMeshFile> baked = SNavMeshFile::Read(bakedFile);
            const SNavMeshFile::SSurface* surface = baked ? baked->Find(key, geometry.TriangleCount(), mesh.Settings()) : nullptr;
            if (!baked)
            {
                LogInfo("navigation mesh: {} is not baked, building it", bakedFile.string());
            }
            else if (!surface)
            {
                LogInfo("navigation mesh: {} was baked from other colliders or settings, building it", bakedFile.string());
            }
            else
            {
                // Not kept: the file is the copy, read again in a few tens of milliseconds, while a level's mesh
                // takes megabytes.
                mesh.Restore(*surface->Snapshot);
                LogInfo("navigation mesh: taken as baked from {}", bakedFile.string());
                return ENavMeshSource::Baked;
            }
        }
        catch (const std::exception& failure)
        {
            LogWarning("{}; building it", failure.what());
        }
    }
    mesh.Build(geometry);
    // Reached only when the build did not throw, and before any obstacle is added, since a
    // snapshot needs the mesh as built.
    Keep(key, geometry.TriangleCount(), mesh.Snapshot());
    return ENavMeshSource::Built;
}

bool CNavMeshCache::Bake(std::span<const CNavGeometry> geometries, const SNavMeshSettings& settings, const std::filesystem::path& file)
{
    std::optional<SNavMeshFile> baked;
    try
    {
        baked = SNavMeshFile::Read(file);
    }
    catch (const std::exception&)
    {
        // A damaged file or one of another version is simply baked again.
    }
    SNavMeshFile out;
    // A differing count forces a write even when every mesh is found: a file holding A and B,
    // baked again for A alone, is rewritten with one mesh.
    bool changed = !baked || baked->Surfaces.size() != geometries.size();
    for (const CNavGeometry& geometry : geometries)
    {
        std::uint64_t key = NavMeshKey(geometry, settings);
        if (const SNavMeshFile::SSurface* kept = baked ? baked->Find(key, geometry.TriangleCount(), settings) : nullptr)
        {
            out.Surfaces.push_back(*kept);
            continue;
        }
        CNavMesh mesh(settings);
        mesh.Build(geometry);
        out.Surfaces.push_back({key, geometry.TriangleCount(), mesh.Snapshot()});
        changed = true;
    }
    if (changed)
    {
        // Comes after every mesh is built or carried over, so a build that throws leaves the old
        // file as it was.
        out.Write(file);
    }
    return changed;
}

// Does not check for a duplicate key; Build calls it only after its lookup has missed.
void CNavMeshCache::Keep(std::uint64_t key, std::size_t triangles, CNavMeshSnapshot snapshot)
{
    if (_entries.size() >= _capacity)
    {
        _entries.erase(_entries.begin());
    }
    _entries.push_back(SEntry{key, triangles, std::move(snapshot)});
}

std::size_t CNavMeshCache::Bytes() const
{
    std::size_t bytes = 0;
    for (const SEntry& entry : _entries)
    {
        bytes += NavMeshSnapshotBytes(*entry.Snapshot);
    }
    return bytes;
}

} // namespace Platform
