#pragma once

#include "engine/meshkit/KitMesh.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Platform
{
class CRandomSource;
}

namespace OrvaneEngine
{

class CPartParams;

/// What a part builds into: the mesh in the part's own space, with its colour already set.
struct SPartContext
{
    CKitMesh& Mesh;
    vec4 Color;
    Platform::CRandomSource& Random;
};

/// The kit's parts by the names model sources use ("box", "wall", "palm"): each reads its parameters and adds
/// its triangles.
class CPartCatalog final
{
public:
    using FBuild = void (*)(const CPartParams& params, SPartContext& context);
    struct SEntry
    {
        FBuild Build;
        /// The parameter a part given as a plain value sets ("box: [1, 2, 1]" sets size).
        std::string ShortKey;
        /// Whether it shades other parts in the baked light unless the entry says otherwise.
        bool CastsShadows = true;
    };

    static const CPartCatalog& Instance();

    void Add(std::string name, FBuild build, std::string shortKey = "size", bool castsShadows = true);
    const SEntry* Find(std::string_view name) const;
    std::vector<std::string> Names() const;

private:
    CPartCatalog();
    std::map<std::string, SEntry, std::less<>> _entries;
};

/// Each family of parts adds itself to the catalogue.
void AddBasicParts(CPartCatalog& catalog);
void AddArchitectureParts(CPartCatalog& catalog);
void AddTerrainParts(CPartCatalog& catalog);
void AddNatureParts(CPartCatalog& catalog);
void AddPropParts(CPartCatalog& catalog);

} // namespace OrvaneEngine
