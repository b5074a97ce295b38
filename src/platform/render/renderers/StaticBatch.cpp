/*
 * Collapses groups of compatible mesh renderers under one object into single renderers, and keeps
 * a list of the enabled batch components. Build runs the merge once per object tree, using the
 * holder child as the mark that it has already happened. MergeStaticMeshes first resolves pending
 * meshes, then sorts renderers into groups by key, and finally bakes each group of two or more
 * into one mesh in the root's space. Loading has to come first, because a renderer without a mesh
 * is passed over by the grouping.
 */
#include "platform/render/renderers/StaticBatch.h"

#include "platform/content/Template.h"
#include "platform/render/RenderRegistry.h"
#include "platform/render/renderers/MeshRenderer.h"
#include "platform/render/renderers/SkinnedMeshRenderer.h"
#include "platform/render/resources/Material.h"
#include "platform/render/resources/Mesh.h"
#include "platform/render/resources/RenderAssets.h"
#include "platform/scene/Object.h"

#include <map>
#include <tuple>

namespace Platform
{

REGISTER_COMPONENT(CStaticBatch);

namespace
{
constexpr std::string_view StaticBatchName = "Static Batch";
} // namespace

CStaticBatch::~CStaticBatch()
{
    // Repeats the removal in OnDisable, so that the list holds no destroyed batch.
    CEnabledComponents<CStaticBatch>::Remove(*this);
}

void CStaticBatch::OnEnable()
{
    CEnabledComponents<CStaticBatch>::Add(*this);
}

void CStaticBatch::OnDisable()
{
    CEnabledComponents<CStaticBatch>::Remove(*this);
}

void CStaticBatch::Build(CRenderAssets* assets)
{
    // Set before the early return and the merge, so IsBuilt is true even when nothing could be
    // merged.
    _built = true;
    // A copy of a built batch comes with its merged meshes (and its members disabled): nothing is left to merge.
    if (Object().FindChild(StaticBatchName))
    {
        return;
    }
    MergeStaticMeshes(Object(), _cellSize, assets);
}

namespace
{

// Materials are compared by address: two equal looks held in separate objects stay apart. The
// address also leads the ordering, so the numbering of the batches may differ between runs.
struct SBatchKey
{
    const CMaterial* Material;
    int Layer;
    bool Cast;
    bool Receive;
    glm::ivec3 Cell;

    auto Tied() const { return std::tie(Material, Layer, Cast, Receive, Cell.x, Cell.y, Cell.z); }
    bool operator<(const SBatchKey& other) const { return Tied() < other.Tied(); }
};

/// A tint may be baked into vertex colours; a rim light or a fade needs a renderer of its own.
bool CanMerge(const CMeshRenderer& renderer)
{
    const SMaterialInstance& instance = renderer.Instance();
    // The type is tested besides the mesh, which keeps a skinned renderer out even when its mesh
    // carries no joints.
    return renderer.IsActiveAndEnabled() && renderer.Mesh() && !renderer.Mesh()->IsSkinned() && !renderer.IsTransparent() &&
           instance._rimStrength == 0 && dynamic_cast<const CSkinnedMeshRenderer*>(&renderer) == nullptr;
}

/// Adds a member's vertices, moved into the root's space, and each of its levels of detail to the matching level of
/// the batch (members with fewer levels give their coarsest to the rest).
void AppendTransformed(SMeshData& into, std::vector<std::vector<std::uint32_t>>& levels, const CMeshRenderer& renderer, const mat4& toRoot)
{
    const CMesh& mesh = *renderer.Mesh();
    const SMeshData& data = mesh.Data();
    // The inverse transpose keeps normals perpendicular to their faces under uneven scaling. It
    // does not keep their length, hence the normalize below.
    glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(toRoot)));
    vec4 tint = renderer.Instance()._tint;
    // Indices count from the member's own first vertex. With 100 vertices already merged, its
    // index 3 becomes 103.
    auto base = static_cast<std::uint32_t>(into.Positions.size());
    for (std::size_t i = 0; i < data.Positions.size(); ++i)
    {
        into.Positions.push_back(vec3(toRoot * vec4(data.Positions[i], 1)));
        into.Normals.push_back(glm::normalize(normals * data.Normals[i]));
        into.Colors.push_back(data.Colors[i] * tint);
        into.Uvs.push_back(data.Uvs[i]);
    }
    // A mirroring transform turns triangles over; put their corners back in order.
    bool mirrored = glm::determinant(glm::mat3(toRoot)) < 0;
    for (std::size_t level = 0; level < levels.size(); ++level)
    {
        // In a batch of four levels, a member with two gives its levels 0, 1, 1, 1.
        auto indices = mesh.LodIndices(std::min(level, mesh.Lods().size() - 1));
        auto& out = levels[level];
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
        {
            out.push_back(base + indices[i]);
            out.push_back(base + indices[i + (mirrored ? 2 : 1)]);
            out.push_back(base + indices[i + (mirrored ? 1 : 2)]);
        }
    }
}

} // namespace

std::vector<CMeshRenderer*> MergeStaticMeshes(CObject& root, float cellSize, CRenderAssets* assets)
{
    // Collected before any batch object is created, so the new renderers are not among the
    // sources.
    std::vector<CMeshRenderer*> sources = root.GetComponentsInChildren<CMeshRenderer>();
    if (assets)
    {
        for (CMeshRenderer* renderer : sources)
        {
            SMeshAsset asset = renderer->MeshAsset();
            // Resolve works on a copy, and the renderer receives it only on success.
            if (asset.NeedsLoading() && assets->Resolve(asset))
            {
                renderer->SetMeshAsset(std::move(asset));
            }
        }
    }
    std::map<SBatchKey, std::vector<CMeshRenderer*>> groups;
    // The floor of 1 also keeps a zero or negative size out of the division below.
    float cell = std::max(cellSize, 1.0f);
    for (CMeshRenderer* renderer : sources)
    {
        if (!CanMerge(*renderer))
        {
            continue;
        }
        vec3 center = renderer->WorldBounds().Center;
        // Rounding down keeps cells equal on both sides of zero: with a cell of 20, a centre at -5
        // falls in cell -1 and one at 5 in cell 0.
        SBatchKey key{renderer->Material().get(), renderer->Object().Layer(), renderer->CastsShadows(), renderer->ReceivesShadows(),
                      glm::ivec3(glm::floor(center / cell))};
        groups[key].push_back(renderer);
    }
    std::vector<CMeshRenderer*> made;
    CObject* holder = nullptr;
    mat4 worldToRoot = root.Transform().WorldToLocal();
    for (const auto& [key, members] : groups)
    {
        if (members.size() < 2)
        {
            continue;
        }
        // The member with the most levels sets the batch's level count and its switching heights;
        // on a tie the earliest one stays.
        const CMesh* finest = members.front()->Mesh().get();
        std::vector<float> radii;
        for (const CMeshRenderer* member : members)
        {
            if (member->Mesh()->Lods().size() > finest->Lods().size())
            {
                finest = member->Mesh().get();
            }
            radii.push_back(glm::length(member->WorldBounds().Extents));
        }
        std::size_t levelCount = finest->Lods().size();
        SMeshData merged;
        std::vector<std::vector<std::uint32_t>> levels(levelCount);
        for (const CMeshRenderer* member : members)
        {
            AppendTransformed(merged, levels, *member, worldToRoot * member->Object().Transform().LocalToWorld());
        }
        // SetLods rejects a first level that differs from the mesh's own indices, so both come
        // from the same list.
        merged.Indices = levels.front();
        // Created on the first real group, so a root with nothing to merge gains no child.
        if (!holder)
        {
            holder = &root.CreateChild(std::string(StaticBatchName));
        }
        CObject& piece = holder->CreateChild("Batch " + std::to_string(made.size()));
        piece.SetLayer(key.Layer);
        auto mesh = std::make_shared<CMesh>(std::move(merged), root.Name() + " batch " + std::to_string(made.size()));
        if (levelCount > 1)
        {
            // Levels are chosen by a typical member's size, as each member would be chosen on its own.
            std::nth_element(radii.begin(), radii.begin() + static_cast<std::ptrdiff_t>(radii.size() / 2), radii.end());
            std::vector<float> screenHeights;
            for (const SMeshLod& lod : finest->Lods())
            {
                screenHeights.push_back(lod.MinScreenHeight);
            }
            // The element at half the count is the median, or the upper of the middle two: radii
            // 1, 2, 4, 9 give 4.
            mesh->SetLods(levels, screenHeights, radii[radii.size() / 2]);
        }
        auto& renderer = piece.AddComponent<CMeshRenderer>();
        // The key holds a bare pointer, so shared ownership of the material is taken from a
        // member.
        renderer.SetMeshAsset(SMeshAsset{{}, std::move(mesh), members.front()->Material()});
        renderer.SetCastShadows(key.Cast);
        renderer.SetReceiveShadows(key.Receive);
        made.push_back(&renderer);
        for (CMeshRenderer* member : members)
        {
            // Otherwise the originals would be drawn along with the batch. Being disabled also
            // makes CanMerge refuse them later.
            member->SetEnabled(false);
        }
    }
    return made;
}

} // namespace Platform
