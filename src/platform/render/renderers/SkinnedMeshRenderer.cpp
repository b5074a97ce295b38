/*
 * Ties a skinned mesh to the scene objects that pose it. ComputeBoneMatrices turns the bones'
 * current transforms into the matrices for drawing, and WorldBounds boxes the same bones for
 * placement. Both tolerate bones that no longer exist, since the references are looked up on each
 * call.
 */
#include "platform/render/renderers/SkinnedMeshRenderer.h"

#include "platform/content/Template.h"
#include "platform/render/resources/Gpu.h"
#include "platform/scene/Object.h"

namespace Platform
{

REGISTER_COMPONENT(CSkinnedMeshRenderer);

void CSkinnedMeshRenderer::SetSkin(SMeshAsset mesh, std::vector<CRef<CObject>> bones)
{
    if (bones.size() > MaxBones)
    {
        throw CRenderError("skin of " + mesh.Path + " has " + std::to_string(bones.size()) + " bones; at most " + std::to_string(MaxBones) +
                           " are drawn");
    }
    SetMeshAsset(std::move(mesh));
    _bones = std::move(bones);
}

void CSkinnedMeshRenderer::ComputeBoneMatrices(std::vector<mat4>& out) const
{
    // SetBones stores its list unchecked, so the limit that SetSkin enforces is applied again
    // here.
    std::size_t count = std::min(_bones.size(), MaxBones);
    out.resize(std::max<std::size_t>(count, 1));
    const auto& inverseBind = Mesh() ? Mesh()->InverseBindMatrices : std::vector<mat4>{};
    const mat4& fallback = Object().Transform().LocalToWorld();
    for (std::size_t i = 0; i < count; ++i)
    {
        CObject* bone = _bones[i].Get();
        out[i] = bone && i < inverseBind.size() ? bone->Transform().LocalToWorld() * inverseBind[i] : fallback;
    }
    if (count == 0)
    {
        out[0] = fallback;
    }
}

SBounds CSkinnedMeshRenderer::WorldBounds() const
{
    std::optional<SBounds> bounds;
    for (const auto& bone : _bones)
    {
        if (CObject* alive = bone.Get())
        {
            vec3 position = alive->Transform().Position();
            if (!bounds)
            {
                // Starting at the first live bone keeps the world origin out of the box.
                bounds = SBounds(position, vec3(0));
            }
            bounds->Encapsulate(position);
        }
    }
    if (!bounds || !Mesh())
    {
        return CMeshRenderer::WorldBounds();
    }
    // Each axis grows equally: extents of (3, 4, 0) have length 5 and add 1.25.
    bounds->Extents += vec3(glm::length(Mesh()->Bounds().Extents) * 0.25f);
    return *bounds;
}

} // namespace Platform
