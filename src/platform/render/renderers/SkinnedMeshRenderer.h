#pragma once

#include "platform/core/lifetime/Ref.h"
#include "platform/render/renderers/MeshRenderer.h"

#include <vector>

namespace Platform
{

class CObject;

/// Draws a skinned mesh: the vertex shader moves each vertex with up to four bones. The bones are scene objects
/// (animation poses them through their transforms); their order is the mesh's joint order.
class CSkinnedMeshRenderer final : public CMeshRenderer
{
public:
    /// The most bones one skin may have.
    static constexpr std::size_t MaxBones = 128;

    void SetSkin(SMeshAsset mesh, std::vector<CRef<CObject>> bones);
    const std::vector<CRef<CObject>>& Bones() const { return _bones; }
    void SetBones(std::vector<CRef<CObject>> bones) { _bones = std::move(bones); }

    /// Each bone's world matrix times its inverse bind matrix: a vertex of the mesh goes straight to world space.
    /// A bone that is gone, or has no bind matrix, keeps the mesh where the renderer's object stands.
    void ComputeBoneMatrices(std::vector<mat4>& out) const;
    /// Around the bones, widened by a quarter of the mesh's size for the flesh around them.
    SBounds WorldBounds() const override;

private:
    std::vector<CRef<CObject>> _bones;

    AUTHORED_FIELDS_EXTEND(CSkinnedMeshRenderer, CMeshRenderer, _bones)
};

} // namespace Platform
