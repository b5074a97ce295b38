#pragma once

#include "platform/content/Fields.h"
#include "platform/scene/Component.h"

#include <vector>

namespace Platform
{

class CMeshRenderer;
class CObject;
class CRenderAssets;

/// Merges the static meshes below its object into a few large ones, so that a level's hundreds of props cost a
/// handful of draw calls. Renderers that share a material, a layer and shadow flags, and stand in the same cell of
/// a grid (so culling still has pieces to work with), become one mesh; their tints are baked into its vertex
/// colours. The originals are disabled; their objects stay. The renderer builds a batch before its first frame
/// with it, once every mesh below it is loaded.
class CStaticBatch final : public CComponent
{
public:
    ~CStaticBatch() override;

    bool IsBuilt() const { return _built; }
    /// Merges now. With assets, meshes named by path are loaded first.
    void Build(CRenderAssets* assets);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float _cellSize = 20;
    bool _built = false;

    AUTHORED_FIELDS(CStaticBatch, _cellSize)
};

/// Merges the active, opaque, unskinned mesh renderers below root (see CStaticBatch) into renderers on children
/// of a new "Static Batch" object under root. The batch keeps its members' levels of detail: its level i is every
/// member at its own level i. Groups of one are left as they are. Returns the renderers made.
std::vector<CMeshRenderer*> MergeStaticMeshes(CObject& root, float cellSize, CRenderAssets* assets = nullptr);

} // namespace Platform
