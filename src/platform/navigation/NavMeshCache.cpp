#include "platform/navigation/NavMeshCache.h"

#include "platform/navigation/NavGeometry.h"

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

CNavMeshCache::CNavMeshCache(std::size_t capacity) : _capacity(std::max<std::size_t>(capacity, 1)) {}

CNavMeshCache& CNavMeshCache::Shared()
{
    static CNavMeshCache cache;
    return cache;
}

bool CNavMeshCache::Build(CNavMesh& mesh, const CNavGeometry& geometry)
{
    std::uint64_t key = NavMeshKey(geometry, mesh.Settings());
    auto found = std::ranges::find_if(_entries,
                                      [&](const SEntry& entry) { return entry.Key == key && entry.Triangles == geometry.TriangleCount(); });
    if (found != _entries.end())
    {
        SEntry entry = *found;
        _entries.erase(found);
        _entries.push_back(entry);
        mesh.Restore(*entry.Snapshot);
        return true;
    }
    mesh.Build(geometry);
    if (_entries.size() >= _capacity)
    {
        _entries.erase(_entries.begin());
    }
    _entries.push_back(SEntry{key, geometry.TriangleCount(), mesh.Snapshot()});
    return false;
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
