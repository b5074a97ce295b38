/*
 * Holds the process-wide table of physics layers: a name for each layer and a row of bits saying
 * which layers it meets. Settings are checked in a separate table and replace the live one only
 * once they pass, so a throw leaves the old rules in force. Every change raises a version, which
 * the physics world compares with the one it last saw to know when its colliders and bodies need
 * new filters.
 */
#include "platform/physics/PhysicsLayers.h"

#include "platform/core/lifetime/Errors.h"

namespace Platform
{

namespace
{

struct SLayerTable
{
    std::array<std::string, CPhysicsLayers::Count> Names;
    std::array<LayerMask, CPhysicsLayers::Count> Rows;
    std::uint64_t Version = 1;

    SLayerTable() { Clear(); }
    void Clear()
    {
        Names.fill({});
        Names[0] = "Default";
        Rows.fill(AllLayers);
        ++Version;
    }
};

SLayerTable& LayerTable()
{
    static SLayerTable table;
    return table;
}

} // namespace

void CPhysicsLayers::Check(int layer)
{
    if (layer < 0 || layer >= Count)
    {
        throw CReferenceError("layer " + std::to_string(layer) + " is outside 0 to 31");
    }
}

void CPhysicsLayers::Apply(const SPhysicsLayerSettings& settings)
{
    if (settings._names.size() > static_cast<std::size_t>(Count))
    {
        throw CContentError("a layer table holds at most 32 names");
    }
    SLayerTable table;
    table.Names.fill({});
    std::copy(settings._names.begin(), settings._names.end(), table.Names.begin());
    // Filled in before the duplicate check, so a later layer also named "Default" is refused even
    // when the first name was left empty.
    if (table.Names[0].empty())
    {
        table.Names[0] = "Default";
    }
    for (std::size_t i = 0; i < table.Names.size(); ++i)
    {
        for (std::size_t k = 0; k < i && !table.Names[i].empty(); ++k)
        {
            if (table.Names[k] == table.Names[i])
            {
                throw CContentError("layer \"" + table.Names[i] + "\" is named twice");
            }
        }
    }
    auto find = [&table](const std::string& name)
    {
        for (std::size_t i = 0; i < table.Names.size(); ++i)
        {
            // An empty name matches nothing, else it would pick the first unnamed layer.
            if (!name.empty() && table.Names[i] == name)
            {
                return static_cast<int>(i);
            }
        }
        throw CContentError("ignored layer pair names an unknown layer \"" + name + "\"");
    };
    for (const auto& pair : settings._ignored)
    {
        int a = find(pair._first);
        int b = find(pair._second);
        // Both rows change, so the answer is the same whichever layer is asked: ignoring 3 with 5
        // clears bit 5 in row 3 and bit 3 in row 5.
        table.Rows[static_cast<std::size_t>(a)] &= ~Bit(b);
        table.Rows[static_cast<std::size_t>(b)] &= ~Bit(a);
    }
    // Counts on from the live table, as a new table starts at 2 each time and could repeat a
    // version the world has already seen.
    table.Version = LayerTable().Version + 1;
    LayerTable() = std::move(table);
}

void CPhysicsLayers::Reset()
{
    LayerTable().Clear();
}

void CPhysicsLayers::SetName(int layer, std::string name)
{
    Check(layer);
    LayerTable().Names[static_cast<std::size_t>(layer)] = std::move(name);
    ++LayerTable().Version;
}

const std::string& CPhysicsLayers::Name(int layer)
{
    Check(layer);
    return LayerTable().Names[static_cast<std::size_t>(layer)];
}

int CPhysicsLayers::Find(std::string_view name)
{
    const auto& names = LayerTable().Names;
    for (int i = 0; i < Count; ++i)
    {
        // Unnamed layers are never found; of equal names the lowest layer wins.
        if (!name.empty() && names[static_cast<std::size_t>(i)] == name)
        {
            return i;
        }
    }
    return -1;
}

int CPhysicsLayers::Require(std::string_view name)
{
    int layer = Find(name);
    if (layer < 0)
    {
        throw CReferenceError("no physics layer is named \"" + std::string(name) + "\"");
    }
    return layer;
}

LayerMask CPhysicsLayers::Mask(std::initializer_list<std::string_view> names)
{
    LayerMask mask = 0;
    for (auto name : names)
    {
        mask |= Bit(Require(name));
    }
    return mask;
}

LayerMask CPhysicsLayers::Bit(int layer)
{
    // A shift by a negative or too large number is undefined, so such a layer throws first.
    Check(layer);
    return LayerMask{1} << layer;
}

bool CPhysicsLayers::Collides(int a, int b)
{
    return (CollisionMask(a) & Bit(b)) != 0;
}

LayerMask CPhysicsLayers::CollisionMask(int layer)
{
    Check(layer);
    return LayerTable().Rows[static_cast<std::size_t>(layer)];
}

std::uint64_t CPhysicsLayers::Version()
{
    return LayerTable().Version;
}

} // namespace Platform
