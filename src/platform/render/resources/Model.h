#pragma once

#include "platform/math/Math.h"
#include "platform/render/resources/Mesh.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Platform
{

class CMaterial;
class CMesh;
class CObject;
class CScene;

/// One node of a model's hierarchy, in the game's axes (glTF's are mirrored in x when read).
struct SModelNode
{
    std::string Name;
    vec3 Position{0};
    quat Rotation{1, 0, 0, 0};
    vec3 Scale{1};
    /// Indices into the model's meshes: one per primitive of the node's glTF mesh.
    std::vector<int> Meshes;
    /// Index into the model's skins, or -1.
    int Skin = -1;
    std::vector<int> Children;
};

/// A skin: the nodes that act as its bones, in joint order.
struct SModelSkin
{
    std::string Name;
    std::vector<int> Joints;
};

/// A glTF 2.0 model (.gltf or .glb) read into memory: meshes with their materials, the node hierarchy and the skins.
/// Instantiate builds scene objects from it, with mesh renderers that share its meshes.
///
/// Material extras the model may carry: "lighting": "Lit" | "Baked" | "Unlit" (Baked: the vertex colours hold the
/// sun and ambient occlusion), "flat": false for smooth shading. KHR_materials_unlit also gives Unlit.
class CModel final
{
public:
    /// Reads a model file. Path names its meshes for content ("models/crate.glb" gives "models/crate.glb#Lid").
    /// Throws CRenderError naming the file when it is not a valid model.
    static std::shared_ptr<CModel> Load(const std::filesystem::path& file, std::string path = {}, const SLodOptions* lods = nullptr);

    const std::string& Path() const { return _path; }
    const std::vector<std::shared_ptr<CMesh>>& Meshes() const { return _meshes; }
    /// The material of each mesh, by the same index.
    const std::vector<std::shared_ptr<CMaterial>>& MeshMaterials() const { return _meshMaterials; }
    const std::vector<SModelNode>& Nodes() const { return _nodes; }
    const std::vector<int>& Roots() const { return _roots; }
    const std::vector<SModelSkin>& Skins() const { return _skins; }
    /// The mesh index by name (a glTF mesh's name; its second and later primitives are "Name.1", "Name.2"), or none.
    std::optional<std::size_t> FindMesh(std::string_view name) const;

    /// Builds the hierarchy under one new object named after the model: an object per node with its transform,
    /// a CMeshRenderer (or CSkinnedMeshRenderer with its bones) for each mesh, extra primitives on child objects.
    CObject& Instantiate(CScene& scene, CObject* parent = nullptr) const;

private:
    friend class CModelReader;

    std::string _path;
    std::vector<std::shared_ptr<CMesh>> _meshes;
    std::vector<std::shared_ptr<CMaterial>> _meshMaterials;
    std::vector<std::string> _meshNames;
    std::vector<SModelNode> _nodes;
    std::vector<int> _roots;
    std::vector<SModelSkin> _skins;
};

} // namespace Platform
