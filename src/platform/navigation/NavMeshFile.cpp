/*
 * Turns built meshes into one flat run of bytes and back. Writing gathers everything in memory
 * before touching the disk; reading loads the whole file, checks its header, then walks it with a
 * cursor that refuses to pass the end. Nothing in the bytes names a field, so both directions must
 * handle the same types in the same order, and a change to one needs the same change in the other.
 */
#include "platform/navigation/NavMeshFile.h"

#include "platform/device/Files.h"
#include "platform/navigation/NavMeshState.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <stdexcept>
#include <type_traits>

// The file, in the machine's byte order (it is baked where it is played): "MNAV", the version, the sizes of the two
// parameter blocks and the number of meshes; then for each mesh its key, its triangle count, the settings field by
// field, the parameter blocks, the tile cache's stored layers and the mesh's tiles, each list as a count and each
// tile as its size and bytes.

namespace Platform
{

namespace Detail
{

namespace
{

constexpr char NavMeshFileMagic[4] = {'M', 'N', 'A', 'V'};

class CNavFileWriter final
{
public:
    template <class T>
    void Put(const T& value)
        requires std::is_trivially_copyable_v<T>
    {
        const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
        Bytes.insert(Bytes.end(), bytes, bytes + sizeof(T));
    }
    // An empty tile still writes its size, so the tiles after it keep their places in the list.
    // Tiles of 3 and 0 bytes take 4 + (4 + 3) + 4 = 15 bytes.
    void PutTiles(const std::vector<std::vector<unsigned char>>& tiles)
    {
        Put(static_cast<std::uint32_t>(tiles.size()));
        for (const auto& tile : tiles)
        {
            Put(static_cast<std::uint32_t>(tile.size()));
            Bytes.insert(Bytes.end(), tile.begin(), tile.end());
        }
    }

    std::vector<unsigned char> Bytes;
};

// Keeps references to the bytes and the path, so both must outlive the reader.
class CNavFileReader final
{
public:
    CNavFileReader(const std::vector<unsigned char>& bytes, const std::filesystem::path& file) : _bytes(bytes), _file(file) {}

    template <class T>
    T Get()
        requires std::is_trivially_copyable_v<T>
    {
        T value;
        // Copied rather than read through a cast pointer, because after a tile of odd length the
        // next value may not be aligned for its type.
        std::memcpy(&value, Take(sizeof(T)), sizeof(T));
        return value;
    }
    std::vector<std::vector<unsigned char>> GetTiles()
    {
        std::vector<std::vector<unsigned char>> tiles(Get<std::uint32_t>());
        for (auto& tile : tiles)
        {
            auto size = Get<std::uint32_t>();
            const unsigned char* at = Take(size);
            tile.assign(at, at + size);
        }
        return tiles;
    }
    bool AtEnd() const { return _at == _bytes.size(); }
    [[noreturn]] void Fail(const std::string& what) const
    {
        throw std::runtime_error("navigation mesh file " + _file.string() + ": " + what);
    }

private:
    const unsigned char* Take(std::size_t size)
    {
        // Compares with what is left instead of adding to the position, which could overflow for a
        // huge size. With 10 bytes and the position at 8, asking for 4 fails as 4 > 2. The
        // position never passes the end, so the subtraction cannot wrap.
        if (size > _bytes.size() - _at)
        {
            Fail("cut short");
        }
        const unsigned char* at = _bytes.data() + _at;
        _at += size;
        return at;
    }

    const std::vector<unsigned char>& _bytes;
    const std::filesystem::path& _file;
    std::size_t _at = 0;
};

// Field by field, in the order GetSettings reads them. The header's size checks cover only the two
// parameter blocks, so a field added or moved here is noticed by older files only if Version is
// raised.
void PutSettings(CNavFileWriter& out, const SNavMeshSettings& s)
{
    out.Put(s.AgentRadius);
    out.Put(s.AgentHeight);
    out.Put(s.MaxClimb);
    out.Put(s.MaxSlope);
    out.Put(s.CellSize);
    out.Put(s.CellHeight);
    out.Put(s.TileSize);
    out.Put(s.MaxObstacles);
    out.Put(s.GoalTolerance);
    out.Put(s.SearchExtents);
}

SNavMeshSettings GetSettings(CNavFileReader& in)
{
    SNavMeshSettings s;
    s.AgentRadius = in.Get<float>();
    s.AgentHeight = in.Get<float>();
    s.MaxClimb = in.Get<float>();
    s.MaxSlope = in.Get<float>();
    s.CellSize = in.Get<float>();
    s.CellHeight = in.Get<float>();
    s.TileSize = in.Get<int>();
    s.MaxObstacles = in.Get<int>();
    s.GoalTolerance = in.Get<float>();
    s.SearchExtents = in.Get<vec3>();
    return s;
}

} // namespace

} // namespace Detail

using namespace Detail;

// Compares the settings themselves besides the key, so two settings whose hashes collide are still
// told apart. The pointer leads into Surfaces and holds only while that list is unchanged.
const SNavMeshFile::SSurface* SNavMeshFile::Find(std::uint64_t key, std::size_t triangles, const SNavMeshSettings& settings) const
{
    auto found =
        std::ranges::find_if(Surfaces, [&](const SSurface& surface)
                             { return surface.Key == key && surface.Triangles == triangles && surface.Snapshot->Settings == settings; });
    return found == Surfaces.end() ? nullptr : &*found;
}

void SNavMeshFile::Write(const std::filesystem::path& file) const
{
    CNavFileWriter out;
    // Put takes a reference, so the array keeps its type and its four characters are written, not
    // a pointer.
    out.Put(NavMeshFileMagic);
    out.Put(Version);
    out.Put(static_cast<std::uint32_t>(sizeof(dtTileCacheParams)));
    out.Put(static_cast<std::uint32_t>(sizeof(dtNavMeshParams)));
    out.Put(static_cast<std::uint32_t>(Surfaces.size()));
    for (const SSurface& surface : Surfaces)
    {
        if (!surface.Snapshot)
        {
            throw std::invalid_argument("a navigation mesh file holds built meshes only");
        }
        out.Put(surface.Key);
        out.Put(surface.Triangles);
        PutSettings(out, surface.Snapshot->Settings);
        out.Put(surface.Snapshot->CacheParams);
        out.Put(surface.Snapshot->MeshParams);
        out.PutTiles(surface.Snapshot->CacheTiles);
        out.PutTiles(surface.Snapshot->MeshTiles);
    }

    // The temporary file lies in the same folder, so the rename replaces the old file in one step.
    // If writing it throws, the rename is not reached and the old file stays.
    std::filesystem::path temporary = file;
    temporary += ".tmp";
    WriteFile(temporary, out.Bytes);
    std::filesystem::rename(temporary, file);
}

std::optional<SNavMeshFile> SNavMeshFile::Read(const std::filesystem::path& file)
{
    const auto bytes = ReadFileBytes(file);
    if (!bytes)
    {
        return std::nullopt;
    }
    CNavFileReader in(*bytes, file);
    auto magic = in.Get<std::array<char, 4>>();
    if (std::memcmp(magic.data(), NavMeshFileMagic, sizeof NavMeshFileMagic) != 0)
    {
        in.Fail("not a navigation mesh");
    }
    // The || operators run left to right, which keeps these reads in file order. The sizes are
    // checked because the parameter blocks are copied in as raw memory and would be misread if
    // their structs had another size.
    if (in.Get<std::uint32_t>() != Version || in.Get<std::uint32_t>() != sizeof(dtTileCacheParams) ||
        in.Get<std::uint32_t>() != sizeof(dtNavMeshParams))
    {
        in.Fail("written by another version");
    }
    SNavMeshFile baked;
    baked.Surfaces.resize(in.Get<std::uint32_t>());
    for (SSurface& surface : baked.Surfaces)
    {
        surface.Key = in.Get<std::uint64_t>();
        surface.Triangles = in.Get<std::uint64_t>();
        auto snapshot = std::make_shared<SNavMeshSnapshot>();
        snapshot->Settings = GetSettings(in);
        snapshot->CacheParams = in.Get<dtTileCacheParams>();
        snapshot->MeshParams = in.Get<dtNavMeshParams>();
        snapshot->CacheTiles = in.GetTiles();
        snapshot->MeshTiles = in.GetTiles();
        surface.Snapshot = std::move(snapshot);
    }
    // Leftover bytes mean the counts and the contents disagree, so the whole file is refused even
    // though each read succeeded.
    if (!in.AtEnd())
    {
        in.Fail("has bytes past its end");
    }
    return baked;
}

} // namespace Platform
